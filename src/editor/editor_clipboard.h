#pragma once

#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

// The clipboard as the editor uses it: a selection block in the private selection format and a
// picture that any program can paste.
class EditorClipboard {
public:
    virtual ~EditorClipboard() = default;

    // Replaces the clipboard's content by the picture and, when there is one, the selection block.
    virtual void Put(const QImage& picture, const std::vector<std::uint8_t>* selectionBlock) = 0;
    // The selection block on the clipboard, if it offers one.
    virtual std::optional<std::vector<std::uint8_t>> SelectionBlock() const = 0;
    // The picture on the clipboard, if it offers one.
    virtual std::optional<QImage> Picture() const = 0;
};
