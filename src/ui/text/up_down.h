#pragma once

#include "text/text_fields.h"

#include <QWidget>

class QLineEdit;

// A pair of arrow buttons beside a number field, its buddy: the upper one adds 1 to the buddy's
// number and the lower one takes 1 away, within the range, writing the result into the buddy; the
// Up and Down keys in the buddy do the same.
class CUpDown : public QWidget {
    Q_OBJECT

public:
    explicit CUpDown(QWidget* parent = nullptr);

    // Binds the buddy and shows `position` in it.
    void SetBuddy(QLineEdit* buddy, FieldRange range, int position);
    // Steps the number by `delta` from what the buddy shows (from the last position when it shows
    // no number) and writes it into the buddy.
    void Step(int delta);
    int Position() const { return m_nPos; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_pBuddy = nullptr;
    FieldRange m_range{0, 100};
    int m_nPos = 0;
};
