#include "core/KeyFilters.h"

#include "platform/base/Windows1252.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kInvio = 13;
constexpr int kCancelletto = 35;
constexpr int kVirgola = 44;
constexpr int kPunto = 46;

bool cifra(int codice) { return codice >= '0' && codice <= '9'; }

int rifiuta(const char* testo, const char* titolo) {
    kl::Beep();
    kl::MsgBox(QString::fromUtf8(testo), kl::vbInformation + kl::vbOKOnly, QString::fromUtf8(titolo));
    return 0;
}

int rifiutaNonNumerico() { return rifiuta("Carattere non numerico", "Campo Numerico"); }

// The capital of a character in the code page, the character itself when
// it has none there.
int maiuscolaAnsi(int codice) {
    if (codice < 0 || codice > 255) return codice;
    const QChar c = kl::windows1252::decode(QByteArray(1, static_cast<char>(codice))).at(0);
    const QChar maiuscola = c.toUpper();
    if (maiuscola == c) return codice;
    const QByteArray codificata = kl::windows1252::encode(QString(maiuscola));
    if (codificata.size() != 1 || codificata.at(0) == '?') return codice;
    return static_cast<unsigned char>(codificata.at(0));
}

bool digitabile(int codice) {
    auto tra = [codice](int da, int a) { return codice >= da && codice <= a; };
    switch (codice) {
    case 8:
    case 10:
    case 13:
    case 32:
    case 59:
    case 93:
    case 125:
    case 224:
    case 232:
    case 233:
    case 236:
    case 242:
    case 249: return true;
    default: return tra(39, 57) || tra(65, 91) || tra(97, 123);
    }
}

}  // namespace

int FiltraCarattereNumerico(int codice) {
    if (cifra(codice) || codice == kVirgola || codice == kBackspace) return codice;
    if (codice == kInvio) return 0;
    return rifiutaNonNumerico();
}

int FiltraCarattereNumerico2(int codice) { return FiltraCarattereNumerico(codice); }

int FiltraCarattereImporto(int codice) {
    if (codice == kPunto) return kVirgola;
    return FiltraCarattereNumerico(codice);
}

int FiltraCarattereIntero(int codice) {
    if (cifra(codice) || codice == kBackspace) return codice;
    if (codice == kInvio) return 0;
    return rifiutaNonNumerico();
}

int FiltraCarattereDescrittivo(int codice) {
    if (codice == kCancelletto) return rifiuta("Carattere non ammesso.", "Campo Descrittivo");
    if (codice == kInvio) return 0;
    return maiuscolaAnsi(codice);
}

int FiltraCarattereDescrittivoNoInvio(int codice) {
    if (codice == kCancelletto) return rifiuta("Carattere non ammesso.", "Campo descrittivo");
    if (codice == kInvio) return rifiuta("<Invio> non ammesso.", "Campo descrittivo");
    return codice;
}

int FiltraCarattereDescrittivoNoInvioMaiuscolo(int codice) {
    return maiuscolaAnsi(FiltraCarattereDescrittivoNoInvio(codice));
}

int FiltraCaratteriDigitabili(int codice) {
    if (digitabile(codice)) return codice;
    return rifiuta("Carattere non ammesso", "Caratteri non digitabili.");
}
