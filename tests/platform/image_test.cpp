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

TEST_F(ImageTest, AutoSizeTakesThePicturesSize) {
  image_.SetAutoSize(true);
  image_.SetPicture(Bitmap(17, 11, clRed));
  EXPECT_EQ(image_.BoundsRect(), RectAt(10, 10, 17, 11));
}

// A picture handed over whole (a map or a picture sheet just unpacked) keeps its pixels where they
// are: no copy is made, and the image shows it, sized and drawn on like any other.
TEST_F(ImageTest, APictureHandedOverKeepsItsPixelsAndShows) {
  Bitmap map(900, 900, clBlue);
  map.SetPixel(1, 2, clRed);
  const Color* pixels = map.Row(0);
  image_.SetAutoSize(true);
  image_.SetPicture(std::move(map));
  const Image& shown = image_;
  EXPECT_EQ(shown.Picture().Row(0), pixels);
  EXPECT_EQ(image_.Width(), 900);
  EXPECT_EQ(PixelOf(image_, 1, 2), clRed);
  image_.PictureCanvas().SetPixel(3, 3, clYellow);
  EXPECT_EQ(PixelOf(image_, 3, 3), clYellow);
}

TEST_F(ImageTest, StretchSpreadsThePictureOverTheControl) {
  Bitmap two(2, 2, clRed);
  two.SetPixel(1, 1, clBlue);
  image_.SetPicture(two);
  image_.SetStretch(true);
  EXPECT_EQ(PixelOf(image_, 9, 9), clRed);
  EXPECT_EQ(PixelOf(image_, 10, 10), clBlue);
  image_.SetStretch(false);
  EXPECT_EQ(PixelOf(image_, 0, 0), clRed);
  EXPECT_EQ(PixelOf(image_, 1, 1), clBlue);
  EXPECT_EQ(PixelOf(image_, 10, 10), clTeal) << "unstretched, it keeps to the top-left corner";
}

TEST_F(ImageTest, ATransparentPictureLeavesOutItsBottomLeftColour) {
  Bitmap marker(20, 20, clFuchsia);
  marker.SetPixel(5, 5, clRed);
  image_.SetPicture(marker);
  EXPECT_EQ(PixelOf(image_, 0, 0), clFuchsia);
  image_.SetTransparent(true);
  EXPECT_EQ(PixelOf(image_, 0, 0), clTeal);
  EXPECT_EQ(PixelOf(image_, 5, 5), clRed);
  image_.SetStretch(true);
  image_.SetWidth(40);
  EXPECT_EQ(PixelOf(image_, 10, 5), clRed);
  EXPECT_EQ(PixelOf(image_, 30, 5), clTeal);
}

}  // namespace
}  // namespace platform_test
