#include "platform/image.h"

#include <gtest/gtest.h>

#include <utility>

#include "control_fixture.h"

namespace platform_test {
namespace {

using namespace platform;

class ImageTest : public ControlTest {
 protected:
  ImageTest() {
    form_.SetBackgroundColor(clTeal);
    image_.SetBounds(10, 10, 20, 20);
  }
  Image image_{&form_, "imgGun_1"};
};

TEST_F(ImageTest, TheCanvasOfAnEmptyImageIsAWhitePictureOfItsSize) {
  EXPECT_EQ(PixelOf(image_, 5, 5), clTeal);  // nothing to show yet
  image_.PictureCanvas().SetPixel(3, 4, clRed);
  EXPECT_EQ(image_.Picture().Width(), 20);
  EXPECT_EQ(PixelOf(image_, 3, 4), clRed);
  EXPECT_EQ(PixelOf(image_, 5, 5), clWhite);
}

TEST_F(ImageTest, APictureLargerThanTheControlShowsItsTopLeftCorner) {
  Bitmap sheet(644, 1190, clBlue);
  sheet.SetPixel(0, 0, clRed);
  sheet.SetPixel(19, 19, clYellow);
  image_.SetPicture(sheet);
  EXPECT_EQ(image_.Width(), 20);
  EXPECT_EQ(PixelOf(image_, 0, 0), clRed);
  EXPECT_EQ(PixelOf(image_, 19, 19), clYellow);
  EXPECT_EQ(PixelOf(image_, 20, 20), clTeal);  // cut off at the control
}

// A picture handed over whole (a map or a picture sheet just unpacked) keeps its pixels where they
// are: no copy is made, and the image shows it and is drawn on like any other.
TEST_F(ImageTest, APictureHandedOverKeepsItsPixelsAndShows) {
  Bitmap map(900, 900, clBlue);
  map.SetPixel(1, 2, clRed);
  const Color* pixels = map.Row(0);
  image_.SetBounds(10, 10, 900, 900);
  image_.SetPicture(std::move(map));
  const Image& shown = image_;
  EXPECT_EQ(shown.Picture().Row(0), pixels);
  EXPECT_EQ(PixelOf(image_, 1, 2), clRed);
  image_.PictureCanvas().SetPixel(3, 3, clYellow);
  EXPECT_EQ(PixelOf(image_, 3, 3), clYellow);
}

}  // namespace
}  // namespace platform_test
