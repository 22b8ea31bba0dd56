#pragma once

#include "ui/editor/edit_cbmp_view.h"

#include <QWidget>

class CMakeCBmpWnd;

constexpr int kEditWndId = 103;

// The editor's host window beside the palette: it holds the editor view and passes its size and
// the keyboard focus on to it.
class CEditCBmpWnd : public QWidget {
    Q_OBJECT

public:
    CEditCBmpWnd(CMakeCBmpWnd* frame, EditorSettings& settings, QWidget* parent = nullptr);

    CEditCBmpView& View() { return m_wndView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CEditCBmpView m_wndView;
};
