/*
 * Checks what an image control shows and when its picture comes into being. A picture can be drawn
 * on a canvas created on demand, copied in, moved in, or produced by a maker function that runs at
 * the first need. Results are read back as rendered pixels against a teal form, so that bare
 * places stand out from painted ones. The maker tests also count the calls.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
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
  // Asking for the canvas is what creates the picture, white and 20 by 20 like the control; until
  // then the form shows through.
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
  // The address is taken before the move, because the bitmap gives up its pixels there. An equal
  // address afterwards proves that nothing was copied.
  const Color* pixels = map.Row(0);
  image_.SetBounds(10, 10, 900, 900);
  image_.SetPicture(std::move(map));
  const Image& shown = image_;
  EXPECT_EQ(shown.Picture().Row(0), pixels);
  EXPECT_EQ(PixelOf(image_, 1, 2), clRed);
  image_.PictureCanvas().SetPixel(3, 3, clYellow);
  EXPECT_EQ(PixelOf(image_, 3, 3), clYellow);
}

// A picture given by its maker: a 30 x 30 one with a red pixel at (1, 1), counting how often it
// was made.
class MadeImageTest : public ImageTest {
 protected:
  // The made picture is 30 wide and the control 20, so it cannot be mistaken for the white canvas
  // an empty image would create.
  MadeImageTest() {
    image_.SetPictureMaker([this] {
      ++made_;
      Bitmap picture(30, 30, clBlue);
      picture.SetPixel(1, 1, clRed);
      return picture;
    });
  }
  int made_ = 0;
};

TEST_F(MadeImageTest, APictureIsMadeOnceWhenFirstNeededAndNotBefore) {
  image_.Hide();
  (void)form_.Render();
  EXPECT_EQ(made_, 0) << "a hidden image does not need its picture";
  image_.PictureFont().size = 12;
  EXPECT_EQ(made_, 0) << "setting the font needs no picture";
  // Six ways to need the picture: both forms of Picture, the two canvases, the opacity question
  // and being painted.
  const std::function<void()> needs[] = {
      [&] { (void)std::as_const(image_).Picture(); },
      [&] { (void)image_.Picture(); },
      [&] { (void)image_.PictureCanvas(); },
      [&] { (void)image_.UnmarkedCanvas(); },
      [&] { (void)image_.Opaque(); },
      [&] {
        image_.Show();
        (void)form_.Render();
      },
  };
  for (std::size_t i = 0; i < std::size(needs); ++i) {
    SCOPED_TRACE("need " + std::to_string(i));
    // Hidden again before each round, since the last entry shows the image and a visible one would
    // be made by rendering alone.
    image_.Hide();
    image_.SetPictureMaker([this] {
      ++made_;
      Bitmap picture(30, 30, clBlue);
      picture.SetPixel(1, 1, clRed);
      return picture;
    });
    // Zeroed after the new maker is set, so the count holds only calls that the need itself
    // causes.
    made_ = 0;
    needs[i]();
    EXPECT_EQ(made_, 1);
    EXPECT_EQ(std::as_const(image_).Picture().Width(), 30);
    EXPECT_EQ(std::as_const(image_).Picture().Pixel(1, 1), clRed);
    EXPECT_EQ(made_, 1) << "made only once";
  }
  // The font was set once before the loop and has outlasted a fresh maker in every round.
  EXPECT_EQ(image_.PictureCanvas().font.size, 12) << "the font set before the picture was made stays";
}

TEST_F(MadeImageTest, APictureMadeShowsAndOneSetFirstReplacesTheMaker) {
  EXPECT_EQ(PixelOf(image_, 1, 1), clRed);
  EXPECT_EQ(PixelOf(image_, 2, 2), clBlue);
  EXPECT_EQ(made_, 1);

  // This maker is never run: a picture is set before anything needs one, so the count stays at the
  // 1 of the first maker.
  image_.SetPictureMaker([this] {
    ++made_;
    return Bitmap(20, 20, clYellow);
  });
  image_.SetPicture(Bitmap(20, 20, clGreen));
  EXPECT_EQ(PixelOf(image_, 1, 1), clGreen);
  EXPECT_EQ(made_, 1) << "the maker was dropped for the picture set";
  EXPECT_TRUE(image_.Opaque());
}

}  // namespace
}  // namespace platform_test
