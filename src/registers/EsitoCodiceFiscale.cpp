#include "registers/EsitoCodiceFiscale.h"

#include <algorithm>
#include <array>
#include <optional>

QString g_EsitoCodiceFiscale;

namespace {

bool lettera(QChar c) { return c >= u'A' && c <= u'Z'; }
bool cifraOLettera(QChar c) { return lettera(c) || (c >= u'0' && c <= u'9'); }

// The digit positions (0-based), from the rightmost: the order in which
// omocodia substitutes them.
constexpr std::array<int, 7> kPosizioniCifre = {14, 13, 12, 10, 9, 7, 6};

// The character at a 0-based position, or none past the end.
std::optional<QChar> carattere(const QString& testo, int posizione) {
    if (posizione >= testo.size()) return std::nullopt;
    return testo[posizione];
}

}  // namespace

bool VerificaFormatoCodFiscale(const QString& codice) {
    if (codice.size() != 16) return false;
    for (int i = 0; i < 16; ++i) {
        const bool posizioneCifra =
            std::find(kPosizioniCifre.begin(), kPosizioniCifre.end(), i) != kPosizioniCifre.end();
        if (!(posizioneCifra ? cifraOLettera(codice[i]) : lettera(codice[i]))) return false;
    }
    return true;
}

QChar DecodificaOmocodia(QChar carattere) {
    static constexpr QStringView lettere = u"LMNPQRSTUV";
    const qsizetype cifra = lettere.indexOf(carattere);
    return cifra < 0 ? QLatin1Char('X') : QChar(char16_t(u'0' + cifra));
}

bool VerificaOmocodia(const QString& codice, const QString& calcolato) {
    for (std::size_t k = 1; k <= kPosizioniCifre.size(); ++k) {
        bool variante = true;
        for (int i = 0; i < 15 && variante; ++i) {
            const bool sostituita =
                std::find(kPosizioniCifre.begin(), kPosizioniCifre.begin() + k, i) != kPosizioniCifre.begin() + k;
            const std::optional<QChar> scritto = carattere(codice, i);
            const std::optional<QChar> atteso = carattere(calcolato, i);
            if (sostituita)
                variante = atteso && DecodificaOmocodia(scritto.value_or(QChar())) == *atteso;
            else
                variante = scritto == atteso;
        }
        if (variante) return true;
    }
    return false;
}

bool VerificaCodFiscale(const QString& digitato, const QString& calcolato, SceltaCodiceFiscale& scelta) {
    if (digitato == calcolato) {
        g_EsitoCodiceFiscale = esito_cf::kCorretto;
        return true;
    }
    if (VerificaOmocodia(digitato, calcolato)) {
        g_EsitoCodiceFiscale = esito_cf::kOmonimia;
        return true;
    }
    g_EsitoCodiceFiscale.clear();
    if (scelta.chiedi() != RispostaSceltaCF::Nessuna) return true;
    g_EsitoCodiceFiscale.clear();
    return false;
}
