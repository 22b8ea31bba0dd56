#pragma once

#include <QDialog>

struct LangTable;
class QLabel;

// The About box: the program's icon, name and version, a line on what it is, and its own licence with
// the licences of the libraries it is built with, in the language it is opened in.
class AboutBox final : public QDialog {
public:
    AboutBox(const LangTable& language, QWidget* parent = nullptr);

    // The texts shown, top to bottom, for the tests and the screen readers alike.
    QString Text() const;

private:
    QLabel* m_pName;
    QLabel* m_pVersion;
    QLabel* m_pWhat;
    QLabel* m_pLicences;
};
