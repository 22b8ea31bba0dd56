/*
 * Shows the kept recovery copies, one row each: a thumbnail of the first screen, the project name,
 * the time, the number of screens and a mark on discarded ones. Each row stores its index into
 * m_kept, so Selected finds the right KeptWork even after discarded rows have been removed from
 * the widget. Recover, by button or double click, copies the selection into m_chosen and accepts;
 * Discard calls the callback and removes the row; Keep rejects. UpdateButtons enables the buttons
 * to match the current selection.
 */
#include "ui/main/recovery_list_dialog.h"

#include "app/recovery_texts.h"
#include "device/device_image.h"
#include "lang/added_texts.h"
#include "lang/message_format.h"
#include "model/ccbmp_data.h"
#include "model/render_square.h"
#include "platform/qt_text.h"

#include <QHBoxLayout>
#include <QImage>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kRowRole = Qt::UserRole;

// The first screen of the work as its thumbnail in the list of screens shows it.
QPixmap FirstScreen(const RecoveredWork& work)
{
    const auto image = std::make_unique<ImageBuffer>();
    // Only the shorter of the two lengths is copied, so a project longer than the buffer is cut to
    // the buffer's size.
    std::copy_n(work.project.begin(), std::min(work.project.size(), image->size()), image->begin());
    const auto screens = std::make_unique<CCBmpData>();
    LoadDeviceImage(*screens, *image);
    SquarePicture square;
    square.fill(kSquareBackground);
    // Screen 0 is drawn with a default clip into a square already filled with the background
    // colour.
    RenderSquare(*screens, 0, {}, square);
    QImage picture(kThumbSize, kThumbSize, QImage::Format_RGB32);
    for (int y = 0; y < kThumbSize; ++y)
        for (int x = 0; x < kThumbSize; ++x) {
            // The square is stored row by row, kThumbSize pixels wide, so pixel (2, 1) is at index
            // kThumbSize + 2.
            const COLORREF colour = square[static_cast<std::size_t>(y * kThumbSize + x)];
            picture.setPixel(x, y, qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        }
    return QPixmap::fromImage(picture);
}

} // namespace

RecoveryListDialog::RecoveryListDialog(const LangTable& language, Occasion occasion, std::vector<KeptWork> kept,
                                       std::function<void(const KeptWork&)> discard, QWidget* parent)
    : QDialog(parent)
    , m_kept(std::move(kept))
    , m_discardWork(std::move(discard))
    , m_heading(this)
    , m_list(this)
    , m_recover(this)
    , m_discard(this)
    , m_keep(this)
{
    const auto text = [&language](AddedText entry) { return ToQString(AddedTextOf(language, entry)); };
    setWindowTitle(text(AddedText::RecoveryListTitle));
    m_heading.setWordWrap(true);
    // An empty list gets its own heading; otherwise the heading depends on whether the dialog was
    // opened at start-up or later.
    m_heading.setText(m_kept.empty() ? text(AddedText::RecoveryListEmpty)
                                     : text(occasion == Occasion::AtStart ? AddedText::RecoveryListAtStart
                                                                          : AddedText::RecoveryListAnyTime));
    m_list.setIconSize(QSize(kThumbSize, kThumbSize));
    m_list.setSelectionMode(QAbstractItemView::SingleSelection);
    m_list.setMinimumWidth(420);
    for (std::size_t i = 0; i < m_kept.size(); ++i) {
        AddRow(language, m_kept[i]);
        // AddRow appends the item at row i; the index stored with it stays correct when earlier
        // rows are taken out.
        m_list.item(static_cast<int>(i))->setData(kRowRole, static_cast<int>(i));
    }
    m_recover.setText(text(AddedText::RecoveryRecover));
    m_discard.setText(text(AddedText::RecoveryDiscard));
    m_keep.setText(text(AddedText::RecoveryKeep));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {&m_recover, &m_discard, &m_keep})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_heading);
    layout->addWidget(&m_list, 1);
    layout->addLayout(buttons);

    connect(&m_list, &QListWidget::currentRowChanged, this, &RecoveryListDialog::UpdateButtons);
    connect(&m_list, &QListWidget::itemDoubleClicked, this, &RecoveryListDialog::RecoverSelected);
    connect(&m_recover, &QPushButton::clicked, this, &RecoveryListDialog::RecoverSelected);
    connect(&m_discard, &QPushButton::clicked, this, &RecoveryListDialog::DiscardSelected);
    connect(&m_keep, &QPushButton::clicked, this, &QDialog::reject);
    m_recover.setDefault(true);
    // Selecting the first row makes the default Recover button usable at once.
    if (m_list.count() > 0)
        m_list.setCurrentRow(0);
    // Called explicitly for the case where no row was selected, so that both buttons start
    // disabled.
    UpdateButtons();
}

void RecoveryListDialog::AddRow(const LangTable& language, const KeptWork& kept)
{
    const KeptWorkText text = KeptWorkTextOf(language, kept.work);
    const FormatArg screens[] = {text.screens};
    // The second line reads time · number of screens, followed by · discarded when the work was
    // discarded.
    QString details = ToQString(text.time) + QStringLiteral(" · ") +
                      ToQString(FormatMessageText(AddedTextOf(language, AddedText::KeptWorkScreens), screens));
    if (kept.discarded)
        details += QStringLiteral(" · ") + ToQString(AddedTextOf(language, AddedText::KeptWorkDiscarded));
    auto* item = new QListWidgetItem(QIcon(FirstScreen(kept.work)), ToQString(text.project) + u'\n' + details, &m_list);
    item->setToolTip(QString::fromStdU16String(kept.file.u16string()));
}

const KeptWork* RecoveryListDialog::Selected() const
{
    const QListWidgetItem* item = m_list.currentItem();
    if (!item)
        return nullptr;
    // The stored index is used instead of the row number because rows shift after a discard.
    return &m_kept[static_cast<std::size_t>(item->data(kRowRole).toInt())];
}

void RecoveryListDialog::UpdateButtons()
{
    const KeptWork* selected = Selected();
    m_recover.setEnabled(selected != nullptr);
    // Work that is already discarded cannot be discarded again.
    m_discard.setEnabled(selected != nullptr && !selected->discarded);
}

void RecoveryListDialog::RecoverSelected()
{
    if (const KeptWork* selected = Selected()) {
        m_chosen = *selected;
        accept();
    }
}

void RecoveryListDialog::DiscardSelected()
{
    const KeptWork* selected = Selected();
    if (!selected || selected->discarded)
        return;
    m_discardWork(*selected);
    // takeItem detaches the row and delete frees it; m_kept keeps the entry, so the indices stored
    // in the other rows stay valid.
    delete m_list.takeItem(m_list.currentRow());
    UpdateButtons();
}
