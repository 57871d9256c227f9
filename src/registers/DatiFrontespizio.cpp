#include "registers/DatiFrontespizio.h"

#include "core/FieldProcedures.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "receipts/DossierAlignment.h"

namespace dati_frontespizio {

QString testo(const kl::Recordset& rs, QAnyStringView campo) {
    return CampoInStringa(rs.field(campo), QStringLiteral("str"));
}

std::unique_ptr<kl::Recordset> lettura(kl::Database& db, const QString& sql) {
    return db.openRecordset(sql, kl::RecordsetType::Snapshot);
}

// The dossier's key of the working context, as a filter on `tabella`.
QString filtroPratica(const QString& tabella) {
    return tabella + QStringLiteral(".GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".Operatore = ") + QString::number(g_Operatore) + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".NumPratica = ") + sqlTesto(g_NumPratica);
}

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace dati_frontespizio

QString SqlRendicontoPratica() {
    return QStringLiteral("SELECT * FROM Rendiconti WHERE ") +
           dati_frontespizio::filtroPratica(QStringLiteral("Rendiconti"));
}

SedeFrontespizio SedeLegale(kl::Database& db, const kl::Recordset& riga) {
    using dati_frontespizio::testo;
    SedeFrontespizio s;
    if (!riga.field("CodComRend").isNull()) {
        s.codComune = testo(riga, "CodComRend");
        s.cap = testo(riga, "CAPSedeRend");
        s.indirizzo = testo(riga, "IndirSedeRend");
        s.telefono = testo(riga, "TelSedeRend");
        s.fax = testo(riga, "FaxSedeRend");
        s.persona = testo(riga, "RiferimentoRend");
        s.email = testo(riga, "EmailRend");
        return s;
    }
    const auto op = dati_frontespizio::
        lettura(db, QStringLiteral(
                        "SELECT CodComSL, CAPSL, IndirSL, TelSL, RiferimentoSL FROM Operatore WHERE GrupOpe = ") +
                        sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore));
    if (op->eof()) return s;
    s.codComune = testo(*op, "CodComSL");
    s.cap = testo(*op, "CAPSL");
    s.indirizzo = testo(*op, "IndirSL");
    s.telefono = testo(*op, "TelSL");
    s.persona = testo(*op, "RiferimentoSL");
    return s;
}

SedeFrontespizio SedeAmministrativa(kl::Database& db, const kl::Recordset& riga) {
    using dati_frontespizio::testo;
    SedeFrontespizio s;
    if (!riga.field("CodComAmmRend").isNull()) {
        s.codComune = testo(riga, "CodComAmmRend");
        s.cap = testo(riga, "CAPAmmRend");
        s.indirizzo = testo(riga, "IndirAmmRend");
        s.telefono = testo(riga, "TelAmmRend");
        s.fax = testo(riga, "FaxAmmRend");
        s.persona = testo(riga, "RiferAmmRend");
        s.email = testo(riga, "EmailAmmRend");
        return s;
    }
    if (g_Decentrato != QLatin1String("M")) return s;
    // In the engine's order, unsorted: the first office of a known
    // municipality.
    const auto sede = dati_frontespizio::
        lettura(db, QStringLiteral(
                        "SELECT CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, TelSedeGiust FROM "
                        "Qry_Spese_Sostenute_SEDEGIUST WHERE Quadrimestre = 99 AND Denominazione IS NOT NULL AND "
                        "IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE ") +
                        dati_frontespizio::filtroPratica(QStringLiteral("Corsi")) + QStringLiteral(")"));
    if (sede->eof()) return s;
    s.codComune = testo(*sede, "CodComSedeGiust");
    s.cap = testo(*sede, "CAPSedeGiust");
    s.indirizzo = testo(*sede, "IndirSedeGiust");
    s.telefono = testo(*sede, "TelSedeGiust");
    return s;
}

ComuneSede ComuneDellaSede(kl::Database& db, const QString& codComune) {
    if (codComune.isEmpty()) return {};
    const auto rs =
        dati_frontespizio::lettura(db, QStringLiteral("SELECT Denominazione, Prov FROM Comuni WHERE CodComune = ") +
                                           sqlTesto(codComune));
    if (rs->eof()) return {};
    return {dati_frontespizio::testo(*rs, "Denominazione"), dati_frontespizio::testo(*rs, "Prov")};
}

bool SediCoincidenti(const kl::Recordset& riga) {
    const kl::Variant v = riga.field("AmmCoincide");
    return !v.isNull() && v.boolValue();
}

void ScriviFrontespizio(kl::Recordset& riga, const DatiFrontespizio& d) {
    const SedeFrontespizio& l = d.legale;
    riga.setField("CodComRend", l.codComune);
    riga.setField("CAPSedeRend", l.cap);
    riga.setField("IndirSedeRend", l.indirizzo);
    riga.setField("PrefSedeRend", QString());
    riga.setField("TelSedeRend", l.telefono);
    riga.setField("PrefFaxSedeRend", QString());
    riga.setField("FaxSedeRend", l.fax);
    riga.setField("RiferimentoRend", l.persona);
    riga.setField("EmailRend", l.email);
    riga.setField("AmmCoincide", d.coincidono);
    const SedeFrontespizio& a = d.amministrativa;
    const auto valore = [&d](const QString& testo) { return d.coincidono ? kl::Variant::null() : kl::Variant(testo); };
    riga.setField("CodComAmmRend", valore(a.codComune));
    riga.setField("CAPAmmRend", valore(a.cap));
    riga.setField("IndirAmmRend", valore(a.indirizzo));
    riga.setField("PrefAmmRend", valore(QString()));
    riga.setField("TelAmmRend", valore(a.telefono));
    riga.setField("PrefFaxAmmRend", valore(QString()));
    riga.setField("FaxAmmRend", valore(a.fax));
    riga.setField("RiferAmmRend", valore(a.persona));
    riga.setField("EmailAmmRend", valore(a.email));
}

BloccoFrontespizio RegolaBloccoFrontespizio() {
    if (g_RendicontoTrasmesso) return BloccoFrontespizio::Trasmesso;
    const bool richiesto = LeggiDataRichiestaRevisore(g_NumPratica);
    const bool completo = VerificaDatiSedeRendiconto();
    if (richiesto && completo) return BloccoFrontespizio::RevisoreRichiesto;
    if (g_ConsuntivoStampato) return BloccoFrontespizio::ConsuntivoStampato;
    return BloccoFrontespizio::Nessuno;
}

QString MessaggioBloccoFrontespizio(BloccoFrontespizio blocco) {
    switch (blocco) {
    case BloccoFrontespizio::RevisoreRichiesto:
        return QStringLiteral("Per la pratica ") + g_NumPratica +
               QStringLiteral(" è stata inviata la richiesta del Revisore, i dati non saranno modificabili");
    case BloccoFrontespizio::ConsuntivoStampato:
        return QStringLiteral("Per la pratica ") + g_NumPratica +
               QStringLiteral(" è avvenuta la stampa in originale del Consuntivo, i dati non saranno modificabili");
    case BloccoFrontespizio::Nessuno:
    case BloccoFrontespizio::Trasmesso: break;
    }
    return QString();
}

std::optional<ErroreFrontespizio> VerificaDatiFrontespizio(const DatiFrontespizio& d) {
    using C = CampoFrontespizio;
    if (d.legale.telefono.isEmpty())
        return ErroreFrontespizio{0, C::Telefono,
                                  QStringLiteral("Sede Legale: numero di telefono mancante. E' obbligatorio indicarlo "
                                                 "in modo completo")};
    if (!d.coincidono && d.amministrativa.telefono.isEmpty())
        return ErroreFrontespizio{1, C::Telefono,
                                  QStringLiteral("Sede Amministrativa: numero di telefono mancante. E' obbligatorio "
                                                 "indicarlo in modo completo")};
    if (d.legale.persona.trimmed().isEmpty())
        return ErroreFrontespizio{0, C::Persona,
                                  QStringLiteral("Sede Legale: persona di riferimento mancante. E' obbligatorio "
                                                 "indicarla")};
    if (!d.coincidono && d.amministrativa.persona.isEmpty())
        return ErroreFrontespizio{1, C::Persona,
                                  QStringLiteral("Sede Amministrativa: persona di riferimento mancante. E' "
                                                 "obbligatorio indicarla")};
    return std::nullopt;
}

QString DomandaBloccoFrontespizio(const QString& numPratica) {
    using dati_frontespizio::kCrLf;
    return QStringLiteral("ATTENZIONE: per la pratica ") + numPratica +
           QStringLiteral(" è già stata inviata la richiesta del revisore.") + kCrLf +
           QStringLiteral("Successivamente al salvataggio i dati di questa sezione non saranno piu' modificabili.") +
           kCrLf + QStringLiteral("E' consigliato verificare i dati inseriti prima di procedere al salvataggio.") +
           kCrLf + QStringLiteral("Procedere con il salvataggio/blocco?");
}
