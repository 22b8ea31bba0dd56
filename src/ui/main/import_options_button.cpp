/*
 * Adds a checkable Dither entry to the arrow's menu; it starts from the import options and writes
 * every toggle back to them.
 */
#include "ui/main/import_options_button.h"

#include "app/import_options.h"

ImportOptionsButton::ImportOptionsButton(QWidget& importButton, ImportOptions& options)
    : EdgeMenuButton(importButton)
    , m_dither(this)
{
    m_dither.setCheckable(true);
    m_dither.setChecked(options.Dither());
    // The lambda holds `options` by reference, so the import options must outlive this button.
    connect(&m_dither, &QAction::toggled, this, [&options](bool on) { options.SetDither(on); });
    Menu().addAction(&m_dither);
}

void ImportOptionsButton::SetTexts(const QString& tip, const QString& dither)
{
    setToolTip(tip);
    m_dither.setText(dither);
}
