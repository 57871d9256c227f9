#include "core/EmailCheck.h"

namespace {

const QString kMessaggioVuoto = QStringLiteral("E' indispensabile indicare un indirizzo e-mail.");
const QString kMessaggioSpazi =
    QStringLiteral("L'indirizzo e-mail non può contenere spazi all'inizio, alla fine o internamente.");
const QString kMessaggioUserName =
    QStringLiteral("L'indirizzo e-mail deve iniziare con il proprio user-name (es. 'nome.cognome', 'ncognome', ecc.)");

// The point after the first "@": there must be one, and not right after it.
bool puntoDopoChiocciola(const QString& a) {
    const qsizetype chiocciola = a.indexOf('@');
    return a.indexOf('.', chiocciola + 1) >= 0 && a.mid(chiocciola + 1, 1) != QLatin1String(".");
}

// The message of the first rule broken, in the order the user is told them.
std::optional<QString> primaRegolaViolata(const QString& a) {
    if (a.isEmpty()) return kMessaggioVuoto;
    if (a.contains(',')) return QStringLiteral("L'indirizzo e-mail non può contenere virgole.");
    if (a.startsWith(' ') || a.endsWith(' ')) return kMessaggioSpazi;
    if (a.contains(' ')) return kMessaggioSpazi;
    if (a.contains('/')) return QStringLiteral("L'indirizzo e-mail non può contenere il carattere '/'.");
    if (a.contains(QLatin1String("..")))
        return QStringLiteral("L'indirizzo e-mail non può contenere punti consecutivi.");
    if (!a.contains('@')) return QStringLiteral("L'indirizzo e-mail deve contenere il carattere '@'.");
    if (!puntoDopoChiocciola(a))
        return QStringLiteral(
            "L'indirizzo di e-mail deve contenere almeno 1 '.' dopo il carattere "
            "'@', e non nella forma '@.'");
    if (a.endsWith('.'))
        return QStringLiteral("Dopo l'ultimo '.' deve essere specificato il provider (es. 'it', 'com', ecc.)");
    if (a.startsWith('@') || a.startsWith('.')) return kMessaggioUserName;
    if (a.count('@') > 1) return QStringLiteral("L'indirizzo e-mail non può contenere più di 1 carattere '@'.");
    return std::nullopt;
}

}  // namespace

std::optional<QString> PrimaRegolaEmailViolata(const QString& indirizzo) { return primaRegolaViolata(indirizzo); }

QString MessaggioIndirizzoEmailNonValido(const QString& indirizzo) {
    if (indirizzo.left(16).toUpper() == QLatin1String("INDIRIZZO E-MAIL"))
        return QStringLiteral("E' indispensabile indicare un 'indirizzo e-mail valido.");
    return primaRegolaViolata(indirizzo).value_or(QString());
}
