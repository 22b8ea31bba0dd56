#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

// The family of a font file the project installs, loaded from the file so that no test depends
// on the machine's other fonts; the family's name when the file cannot be loaded.
inline QString FamilyOfFile(const QString& path, const QString& family)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    return families.isEmpty() ? family : families.first();
}

// The face the text tests draw with.
inline QString TestFontFamily()
{
    static const QString family =
        FamilyOfFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), QStringLiteral("DejaVu Sans"));
    return family;
}

// The Chinese face the project's set-up installs.
inline QString CjkTestFontFamily()
{
    static const QString family = FamilyOfFile(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
                                               QStringLiteral("WenQuanYi Micro Hei"));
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
