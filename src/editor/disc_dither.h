#pragma once

#include "model/screen_format.h"
#include "platform/colorref.h"

#include <QImage>

#include <array>
#include <memory>
#include <optional>

// The LEDs a picture pasted in the middle of the canvas at `zoom` covers, each reduced to the
// eight LED colours by Floyd–Steinberg error diffusion over the LEDs rather than by a threshold per
// pixel: each LED wants the average colour of the picture's pixels in its cell, takes the nearest
// LED colour, and hands what it missed on to the next LED along its ring and to three LEDs of the
// next ring inward (7, 3, 5 and 1 sixteenths). Rings are walked from the outermost, every other one
// backwards, so the errors do not drift one way round the disc. An LED whose sample point lies
// outside the picture is not covered (nullopt) and takes no error.
std::array<std::optional<COLORREF>, kScreenPixels> DitheredLeds(const QImage& fitted, int zoom);

// The picture made ready for Import with dithering: every pixel of an LED's cell painted in that
// LED's colour from DitheredLeds, so that dropping it in the middle at `zoom` lights exactly those
// LEDs and the floating picture already shows them; pixels on no LED keep their own colour reduced
// by the threshold. An opaque 32-bit picture of the same size.
QImage DitheredForDisc(const QImage& fitted, int zoom);

// DitheredLeds, DitheredForDisc and ThresholdedForDisc for many pictures at one zoom: the disc's map
// of the cells under every canvas pixel, which takes longer to work out than dithering a picture,
// is worked out once. It is only read, so threads may share one.
class DiscDitherer {
public:
    explicit DiscDitherer(int zoom);
    ~DiscDitherer();
    DiscDitherer(const DiscDitherer&) = delete;
    DiscDitherer& operator=(const DiscDitherer&) = delete;

    int Zoom() const;

    std::array<std::optional<COLORREF>, kScreenPixels> Leds(const QImage& fitted) const;
    QImage ForDisc(const QImage& fitted) const;
    QImage Thresholded(const QImage& fitted) const;

    struct Disc;

private:
    std::unique_ptr<Disc> m_disc;
};

// The picture made ready for Import with the threshold: every pixel reduced to the LEDs, then each
// LED's cell painted in the colour that dropping the picture in the middle at `zoom` gives that
// LED, except the pixels that neighbouring LEDs read too, so that dropping it lights exactly what
// the picture reduced by the threshold lights, and the floating picture already shows those LEDs.
// An opaque 32-bit picture of the same size.
QImage ThresholdedForDisc(const QImage& fitted, int zoom);
