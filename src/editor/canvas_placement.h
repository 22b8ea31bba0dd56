#pragma once

// One axis of the editor view's scrolling content. The content is the canvas together with the
// part of the view beside it that is shown: the canvas lies `lead` pixels into a content `total`
// pixels long, and the view shows the content from `scroll` on. A canvas pixel p is thus shown at
// p + lead - scroll, and the view's first pixel shows canvas pixel scroll - lead.
struct ContentAxis {
    int lead = 0;
    int total = 0;
    int scroll = 0;

    int FirstShown() const { return scroll - lead; }
    friend bool operator==(const ContentAxis&, const ContentAxis&) = default;
};

// The content that shows canvas pixel `first` (negative: a place before the canvas) at the first
// of `visible` pixels, for a canvas `canvas` pixels long: the canvas and that window together, so
// that the bars reach both and no further. A window within the canvas gives the canvas alone.
ContentAxis ContentShowing(int canvas, int first, int visible);

// The first canvas pixel a view of `visible` pixels shows at rest: a canvas shorter than the view
// stands in its middle; a longer one stays scrolled to `first` as far as the canvas reaches.
int RestingFirst(int canvas, int first, int visible);
