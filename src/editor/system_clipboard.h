#pragma once

#include "editor/editor_clipboard.h"

// The editor's clipboard on the system's: the selection block under its named format, the picture
// as an image any program can paste.
class SystemClipboard : public EditorClipboard {
public:
    void Put(const QImage& picture, const std::vector<std::uint8_t>* selectionBlock) override;
    std::optional<std::vector<std::uint8_t>> SelectionBlock() const override;
    std::optional<QImage> Picture() const override;
};
