#include "registers/SchedaAllievo.h"

#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "registers/EsitoCodiceFiscale.h"

#include <QDate>

namespace scheda_allievo {

QString memorizzato(const kl::Recordset& riga, QAnyStringView campo) {
    return CampoInStringa(riga.field(campo), QStringLiteral("str"));
}

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace scheda_allievo

using namespace scheda_allievo;

int CampoModificatoPersona(const kl::Recordset& riga, const DatiSchedaAllievo& s, bool nazionalita) {
    const QString sesso = memorizzato(riga, "Sesso");
    const struct {
        int codice;
        bool diverso;
    } confronti[] = {
        {1, memorizzato(riga, "CodFiscale") != s.codFiscale},
        {2, memorizzato(riga, "Cognome") != s.cognome},
        {3, memorizzato(riga, "Nome") != s.nome},
        {4, (sesso == QLatin1String("M") && !s.maschile) || (sesso == QLatin1String("F") && !s.femminile)},
        {5, nazionalita && (memorizzato(riga, "AllieviAnagrafica.Nazionalita") != s.nazionalita.left(1) ||
                            memorizzato(riga, "Cittadinanza") != s.cittadinanza.left(3))},
        {6, memorizzato(riga, "DataNascGG") != s.giorno || memorizzato(riga, "DataNascMM") != s.mese ||
                memorizzato(riga, "DataNascAAAA") != s.anno},
        {7, memorizzato(riga, "ComuneNasc") != s.comuneNasc || memorizzato(riga, "EsteroNasc") != s.esteroNasc ||
                memorizzato(riga, "CittaEsteraNasc") != s.cittaEsteraNasc},
        {8, memorizzato(riga, "ComuneRes") != s.comuneRes},
        {9, memorizzato(riga, "CapRes") != s.capRes},
        {8, memorizzato(riga, "EsteroRes") != s.esteroRes},
        {10, memorizzato(riga, "IndirRes") != s.indirRes},
        {8, memorizzato(riga, "CittaEsteraRes") != s.cittaEsteraRes},
    };
    for (const auto& c : confronti)
        if (c.diverso) return c.codice;
    return 0;
}

int CampoModificatoAllievo(const kl::Recordset& riga, const DatiSchedaAllievo& s) {
    if (const int codice = CampoModificatoPersona(riga, s, true)) return codice;
    if (memorizzato(riga, "PrefRes") != s.prefRes) return 11;
    if (memorizzato(riga, "TelRes") != s.telRes) return 12;
    if (riga.field("ConsensoInternet").boolValue() != s.consensoSi) return 13;
    return 0;
}

bool DataNascitaValida(const QString& giorno, const QString& mese, const QString& anno) {
    const auto numero = [](const QString& t, int cifre) {
        bool ok = !t.isEmpty() && t.size() <= cifre;
        for (const QChar c : t) ok = ok && c.isDigit();
        return ok ? t.toInt() : -1;
    };
    if (anno.size() != 4) return false;
    const int g = numero(giorno, 2), m = numero(mese, 2), a = numero(anno, 4);
    return g > 0 && m > 0 && a > 0 && QDate(a, m, g).isValid();
}

std::optional<ErroreSchedaAllievo> VerificaCampiAllievo(const DatiSchedaAllievo& s,
                                                        const std::function<bool()>& dopoCodFiscale,
                                                        const RegoleSchedaPersona& regole) {
    const auto obbligatorio = [](const char* campo, const QString& messaggio, int pagina = 0) {
        return ErroreSchedaAllievo{QLatin1String(campo), messaggio, pagina, true};
    };
    const auto errore = [](const char* campo, const QString& messaggio, int pagina = 0) {
        return ErroreSchedaAllievo{QLatin1String(campo), messaggio, pagina, false};
    };
    if (s.codFiscale.isEmpty()) return obbligatorio("txtCodFiscale", QStringLiteral("Specificare il codice fiscale"));
    if (!VerificaFormatoCodFiscale(s.codFiscale))
        return errore("txtCodFiscale",
                      QStringLiteral("Il formato del codice fiscale specificato") + kCrLf + QStringLiteral("è errato"));
    // The duplicate check shows its own message.
    if (!dopoCodFiscale()) return errore("txtCodFiscale", QString());
    if (s.cognome.isEmpty()) return obbligatorio("txtCognome", QStringLiteral("Specificare il cognome"));
    if (s.nome.isEmpty()) return obbligatorio("txtNome", QStringLiteral("Specificare il nome"));
    if (!s.maschile && !s.femminile) return errore("optM", QStringLiteral("Specificare il sesso dell'allievo"));
    if (regole.nazionalita && s.nazionalita.isEmpty())
        return obbligatorio("cmbNaz", QStringLiteral("Specificare la nazionalità"));
    if (regole.nazionalita && s.cittadinanza.isEmpty())
        return obbligatorio("cmbCitt", QStringLiteral("Specificare la cittadinanza"));
    if (regole.annoMinimo && !s.anno.isEmpty() && s.anno < QLatin1String("1900"))
        return errore("txtDataNascAA", QStringLiteral("Anno di nascita non valido."));
    if (!s.anno.isEmpty() && s.anno.size() < 4)
        return errore("txtDataNascAA", QStringLiteral("Anno di nascita non valido(4 cifre)."));
    if (!s.mese.isEmpty() && (!kl::IsNumeric(kl::Variant(s.mese)) || kl::CDbl(kl::Variant(s.mese)) > 12))
        return errore("txtDataNascMM", QStringLiteral("Mese di nascita non valido"));
    if (s.giorno.isEmpty() && s.mese.isEmpty() && s.anno.isEmpty())
        return errore("txtDataNascGG", QStringLiteral("Specificare la data di nascita."));
    if (!DataNascitaValida(s.giorno, s.mese, s.anno))
        return errore("txtDataNascGG", QStringLiteral("Data di nascita non valida"));
    if (s.comuneNascDes.isEmpty() && s.esteroNascDes.isEmpty())
        return errore("cmdComuNasc", QStringLiteral("Selezionare un Comune o uno Stato estero di nascita"));
    if (!s.comuneResDes.isEmpty()) {
        if (s.capRes.isEmpty())
            return obbligatorio("txtCapRes",
                                QStringLiteral("Specificare il CAP del ") + kCrLf +
                                    QStringLiteral("comune di residenza"),
                                1);
        if (s.capRes.size() < 5)
            return errore("txtCapRes",
                          QStringLiteral("Il CAP specificato per il") + kCrLf +
                              QStringLiteral("comune di residenza non è valido"),
                          1);
    }
    if (regole.consenso && !s.consensoSi && !s.consensoNo)
        return errore("optConsensoSi",
                      QStringLiteral("Indicare se il nominativo può") + kCrLf +
                          QStringLiteral("essere inserito in Internet"),
                      1);
    return std::nullopt;
}

void ScriviSchedaPersona(kl::Recordset& riga, const DatiSchedaAllievo& s) {
    riga.setField("Cognome", s.cognome.trimmed());
    riga.setField("Nome", s.nome.trimmed());
    riga.setField("Sesso", s.maschile ? QStringLiteral("M") : QStringLiteral("F"));
    riga.setField("DataNascGG", s.giorno);
    riga.setField("DataNascMM", s.mese);
    riga.setField("DataNascAAAA", s.anno);
    riga.setField("ComuneNasc", s.comuneNasc);
    riga.setField("EsteroNasc", s.esteroNasc);
    riga.setField("CittaEsteraNasc", s.cittaEsteraNasc.trimmed());
    riga.setField("ComuneRes", s.comuneRes);
    riga.setField("CapRes", s.capRes);
    riga.setField("IndirRes", s.indirRes.trimmed());
    riga.setField("EsteroRes", s.esteroRes);
    riga.setField("CittaEsteraRes", s.cittaEsteraRes.trimmed());
}

void ScriviSchedaAllievo(kl::Recordset& riga, const DatiSchedaAllievo& s) {
    ScriviSchedaPersona(riga, s);
    riga.setField("AllieviAnagrafica.Nazionalita", s.nazionalita.left(1));
    riga.setField("Cittadinanza", s.cittadinanza.left(3));
    riga.setField("PrefRes", s.prefRes.trimmed());
    riga.setField("TelRes", s.telRes.trimmed());
    riga.setField("ConsensoInternet", s.consensoSi);
}

bool AllievoConFineCorso(const QString& codFiscale) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT FineCorso FROM QryAllCorsi WHERE AllieviAnagrafica.CodFiscale = ") +
                       sqlTesto(codFiscale));
    for (; !rs->eof(); rs->moveNext())
        if (rs->field(0).boolValue()) return true;
    return false;
}
