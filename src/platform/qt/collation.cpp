#include "platform/collation.h"

#include <QCollator>
#include <QLocale>
#include <QStringView>

namespace qel {
namespace {

// Ignoring case leaves the collator at the level of base letters and accents, where the script
// and the width of a kana make no difference.
const QCollator& Japanese() {
    static const QCollator collator = [] {
        QCollator japanese{QLocale(QLocale::Japanese, QLocale::Japan)};
        japanese.setCaseSensitivity(Qt::CaseInsensitive);
        return japanese;
    }();
    return collator;
}

QStringView View(TextView text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

}  // namespace

int CompareInCollation(TextView a, TextView b) { return Japanese().compare(View(a), View(b)); }

}  // namespace qel
