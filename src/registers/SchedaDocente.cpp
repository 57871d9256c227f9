#include "registers/SchedaDocente.h"

#include "core/FieldChecks.h"
#include "core/FieldProcedures.h"
#include "platform/db/Recordset.h"

namespace scheda_docente {

QString memorizzato(const kl::Recordset& riga, QAnyStringView campo) {
    return CampoInStringa(riga.field(campo), QStringLiteral("str"));
}

ErroreSchedaAllievo errore(const char* campo, const QString& messaggio) {
    return ErroreSchedaAllievo{QLatin1String(campo), messaggio, 1, false, QStringLiteral("Verifica Dati")};
}

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace scheda_docente

namespace sd = scheda_docente;

QStringList DividiEsperienze(const QString& esperienze) {
    QStringList pezzi;
    for (int i = 0; i < 3; ++i) pezzi << esperienze.mid(i * kPezzoEsperienze, kPezzoEsperienze);
    return pezzi;
}

QString UnisciEsperienze(const kl::Recordset& riga) {
    return sd::memorizzato(riga, "EsperienzeProf1") + sd::memorizzato(riga, "EsperienzeProf2") +
           sd::memorizzato(riga, "EsperienzeProf3");
}

int CampoModificatoDocente(const kl::Recordset& riga, const DatiSchedaDocente& s) {
    if (const int codice = CampoModificatoPersona(riga, s.persona, false)) return codice;
    if (sd::memorizzato(riga, "TelRes") != s.persona.telRes) return 12;
    if (sd::memorizzato(riga, "TitoloStudio") != s.titoloStudio) return 13;
    if (UnisciEsperienze(riga) != s.esperienze) return 14;
    return 0;
}

std::optional<ErroreSchedaAllievo> VerificaCampiDocente(const DatiSchedaDocente& s) {
    if (s.titoloStudio.contains(QLatin1Char('#')))
        return sd::errore("TxtTitStudio",
                          QStringLiteral("Nella descrizione del TITOLO DI STUDIO non è ammesso il carattere '#'"));
    if (ContieneACapo(s.titoloStudio))
        return sd::errore("TxtTitStudio", QStringLiteral("Nella descrizione del TITOLO DI STUDIO non è ammesso il "
                                                         "carattere 'a capo' (<Invio>)"));
    if (s.persona.indirRes.contains(QLatin1Char('#')))
        return sd::errore("txtIndirRes", QStringLiteral("Nell'indirizzo di residenza non è ammesso il carattere '#'"));
    if (s.esperienze.contains(QLatin1Char('#')))
        return sd::errore("TxtEspProf", QStringLiteral("Nella descrizione delle ESPERIENZE PROFESSIONALI non è ammesso "
                                                       "il carattere '#'"));
    if (ContieneACapo(s.esperienze))
        return sd::errore("TxtEspProf",
                          QStringLiteral("Nella descrizione delle ESPERIENZE PROFESSIONALI non è ammesso il carattere "
                                         "'a capo' (<Invio>)") +
                              sd::kCrLf + QStringLiteral("esso verrà ora automaticamente rimosso."));
    return std::nullopt;
}

QString RiparaEsperienze(const QString& esperienze) {
    QString riparato = esperienze;
    riparato.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return riparato.left(kLunghezzaEsperienze);
}

void ScriviSchedaDocente(kl::Recordset& riga, const DatiSchedaDocente& s) {
    ScriviSchedaPersona(riga, s.persona);
    riga.setField("TelRes", s.persona.telRes.trimmed());
    riga.setField("TitoloStudio", s.titoloStudio);
    const QStringList pezzi = DividiEsperienze(s.esperienze);
    riga.setField("EsperienzeProf1", pezzi[0]);
    riga.setField("EsperienzeProf2", pezzi[1]);
    riga.setField("EsperienzeProf3", pezzi[2]);
}
