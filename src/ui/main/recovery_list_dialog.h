#pragma once

#include "app/recovery_copy.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <optional>
#include <vector>

struct LangTable;

// The work kept by recovery copies, one row each: a picture of its first screen, the project's
// name (or "unsaved"), when it was taken and how many screens it has, and whether it was
// discarded. Recover closes the list with the chosen work; Discard sets the chosen work aside at
// once (kept for a week) and leaves it out of the list; Keep for later closes the list and leaves
// the rest as it is.
class RecoveryListDialog final : public QDialog {
    Q_OBJECT

public:
    enum class Occasion {
        // At start, after a program ended without closing properly.
        AtStart,
        // Asked for by the user, with the work discarded in the last week.
        AnyTime,
    };

    // `discard` is told of each work the user discards.
    RecoveryListDialog(const LangTable& language, Occasion occasion, std::vector<KeptWork> kept,
                       std::function<void(const KeptWork&)> discard, QWidget* parent = nullptr);

    // The work chosen to recover, once the list closed with Recover.
    const std::optional<KeptWork>& Chosen() const { return m_chosen; }

    QListWidget& List() { return m_list; }
    QPushButton& RecoverButton() { return m_recover; }
    QPushButton& DiscardButton() { return m_discard; }
    QPushButton& KeepButton() { return m_keep; }

private:
    void AddRow(const LangTable& language, const KeptWork& kept);
    void UpdateButtons();
    void RecoverSelected();
    void DiscardSelected();
    // The kept work of the selected row; null when none is selected.
    const KeptWork* Selected() const;

    std::vector<KeptWork> m_kept;
    std::function<void(const KeptWork&)> m_discardWork;
    std::optional<KeptWork> m_chosen;
    QLabel m_heading;
    QListWidget m_list;
    QPushButton m_recover;
    QPushButton m_discard;
    QPushButton m_keep;
};
