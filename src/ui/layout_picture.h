#pragma once
// The pictures of a window's layout, made when they are first needed.
#include "platform/bitmap.h"
#include "platform/image.h"

// The image shows the picture embedded under its component's name, or, for a family of numbered
// components such as imgSyouStar_1 .. imgSyouStar_6, under the family's name. Without one it keeps
// `fill` over width x height, or stays empty (draws nothing) when there is no fill. The picture is
// made when it is first needed: a window's largest pictures are seldom the ones it shows first.
void LoadLayoutPicture(platform::Image& image, const platform::Color* fill, int width, int height);
// The same over the image's own size.
void LoadLayoutPicture(platform::Image& image, const platform::Color* fill = nullptr);
