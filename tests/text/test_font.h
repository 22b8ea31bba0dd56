#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

// The face the text tests draw with, loaded from the file the project installs so that no test
// depends on the machine's other fonts.
inline QString TestFontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    return family;
}

// The Chinese face the project's set-up installs, loaded from its file.
inline QString CjkTestFontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("WenQuanYi Micro Hei") : families.first();
    }();
    return family;
}

// The test face at 20 pixels, drawn as the text font is.
inline QFont TestFont()
{
    QFont font(TestFontFamily());
    font.setPixelSize(20);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
