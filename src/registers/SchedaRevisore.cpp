#include "registers/SchedaRevisore.h"

#include "core/FieldProcedures.h"
#include "platform/db/Recordset.h"
#include "registers/SchedaAllievo.h"

#include <QDate>

namespace scheda_revisore {

const QString kCrLf = QStringLiteral("\r\n");

QString memorizzato(const kl::Recordset& riga, QAnyStringView campo) {
    return CampoInStringa(riga.field(campo), QStringLiteral("str"));
}

// A stored date as "ddmmyyyy"; empty when it has no value.
QString dataMemorizzata(const kl::Recordset& riga, QAnyStringView campo) {
    const kl::Variant v = riga.field(campo);
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("ddMMyyyy"));
}

bool lettera(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A month box that holds a whole number above 12; any other text is left to
// the date check.
bool meseOltreDodici(const QString& mese) {
    if (mese.isEmpty()) return false;
    for (const QChar c : mese)
        if (!cifra(c)) return false;
    return mese.toLongLong() > 12;
}

}  // namespace scheda_revisore

int CampoModificatoRevisore(const kl::Recordset& riga, const DatiSchedaRevisore& s) {
    const QString confronti[][2] = {
        {scheda_revisore::memorizzato(riga, "CodiceFiscale"), s.codFiscale},
        {scheda_revisore::memorizzato(riga, "Cognome"), s.cognome},
        {scheda_revisore::memorizzato(riga, "Nome"), s.nome},
        {scheda_revisore::memorizzato(riga, "Societa"), s.societa},
        {scheda_revisore::memorizzato(riga, "Indirizzo"), s.indirizzo},
        {scheda_revisore::memorizzato(riga, "Cod_Comune"), s.codComune},
        {scheda_revisore::memorizzato(riga, "RevisoreAnagrafica.Cap"), s.cap},
        {scheda_revisore::memorizzato(riga, "Prefisso_Tel"), s.prefTel},
        {scheda_revisore::memorizzato(riga, "Numero_Tel"), s.numTel},
        {scheda_revisore::memorizzato(riga, "Prefisso_Fax"), s.prefFax},
        {scheda_revisore::memorizzato(riga, "Numero_Fax"), s.numFax},
        {scheda_revisore::memorizzato(riga, "E_mail"), s.email},
        {scheda_revisore::memorizzato(riga, "Num_DM_Iscrizione"), s.numDM},
        {scheda_revisore::dataMemorizzata(riga, "Data_DM_Iscrizione"), s.iscrGG + s.iscrMM + s.iscrAA},
        {scheda_revisore::memorizzato(riga, "Num_Pubbli_Iscrizione"), s.numPubbl},
        {scheda_revisore::dataMemorizzata(riga, "Data_Pubbli_Iscrizione"), s.pubblGG + s.pubblMM + s.pubblAA},
    };
    for (int i = 0; i < int(std::size(confronti)); ++i)
        if (confronti[i][0] != confronti[i][1]) return i + 1;
    return 0;
}

bool FormatoCodiceFiscaleValido(const QString& codice) {
    if (codice.size() == 11) return std::all_of(codice.begin(), codice.end(), scheda_revisore::cifra);
    if (codice.size() != 16) return false;
    for (int posizione = 1; posizione <= 16; ++posizione) {
        const QChar c = codice.at(posizione - 1);
        const bool soloLettera = posizione <= 6 || posizione == 9 || posizione == 12 || posizione == 16;
        if (!(scheda_revisore::lettera(c) || (!soloLettera && scheda_revisore::cifra(c)))) return false;
    }
    return true;
}

std::optional<ErroreSchedaRevisore> VerificaCampiRevisore(const DatiSchedaRevisore& s,
                                                          const std::function<bool()>& duplicato) {
    using C = CampoRevisore;
    const QString titolo = QStringLiteral("Verifica dati");
    const auto vuoto = [](const QString& t) { return t.trimmed().isEmpty(); };
    const auto obbligatorio = [&](C campo, const QString& messaggio, int pagina = 0) {
        return ErroreSchedaRevisore{campo, messaggio, titolo, pagina, true};
    };
    const auto errore = [&](C campo, const QString& messaggio, int pagina = 0) {
        return ErroreSchedaRevisore{campo, messaggio, titolo, pagina, false};
    };
    if (vuoto(s.codFiscale)) return obbligatorio(C::CodFiscale, QStringLiteral("Specificare il codice fiscale/P.IVA"));
    if (!FormatoCodiceFiscaleValido(s.codFiscale))
        return errore(C::CodFiscale, QStringLiteral("Il formato del codice fiscale/p.IVA specificato") +
                                         scheda_revisore::kCrLf + QStringLiteral("è errato"));
    if (!duplicato()) return errore(C::CodFiscale, QString());
    if (vuoto(s.cognome)) return obbligatorio(C::Cognome, QStringLiteral("Specificare il cognome"));
    if (vuoto(s.nome)) return obbligatorio(C::Nome, QStringLiteral("Specificare il nome"));
    if (vuoto(s.indirizzo)) return obbligatorio(C::Indirizzo, QStringLiteral("Specificare l'indirizzo"));
    if (s.codComune.isEmpty())
        return ErroreSchedaRevisore{C::Comune, QStringLiteral("Specificare il comune"), QStringLiteral("Verifica Dati"),
                                    0, false};
    if (vuoto(s.prefTel)) return obbligatorio(C::PrefTel, QStringLiteral("Specificare il prefisso telefono"));
    if (vuoto(s.numTel)) return obbligatorio(C::NumTel, QStringLiteral("Specificare il numero di telefono"));
    if (vuoto(s.numDM)) return obbligatorio(C::NumDM, QStringLiteral("Specificare il N° D.M. iscrizione revisore"), 1);

    // The two dates have the same four checks, with their own words.
    struct Data {
        const QString& gg;
        const QString& mm;
        const QString& aa;
        C campoGG, campoMM, campoAA;
        QString nome;       // "Data iscrizione revisore"
        QString mancante;   // the three boxes empty
        QString nonValida;  // not a calendar date
    };
    const auto verificaData = [&](const Data& d) -> std::optional<ErroreSchedaRevisore> {
        if (!d.aa.isEmpty() && d.aa.size() < 4)
            return errore(d.campoAA, d.nome + QStringLiteral(": anno non valido(deve essere di 4 cifre)."), 1);
        if (scheda_revisore::meseOltreDodici(d.mm))
            return errore(d.campoMM, d.nome + QStringLiteral(": mese non valido"), 1);
        if (d.gg.isEmpty() && d.mm.isEmpty() && d.aa.isEmpty()) return errore(d.campoGG, d.mancante, 1);
        if (!DataNascitaValida(d.gg, d.mm, d.aa)) return errore(d.campoGG, d.nonValida, 1);
        return std::nullopt;
    };
    if (auto e = verificaData({s.iscrGG, s.iscrMM, s.iscrAA, C::IscrGG, C::IscrMM, C::IscrAA,
                               QStringLiteral("Data iscrizione revisore"),
                               QStringLiteral("Specificare la data di iscrizione revisore."),
                               QStringLiteral("Data di iscrizione revisore non valida")}))
        return e;
    if (vuoto(s.numPubbl))
        return obbligatorio(C::NumPubbl,
                            QStringLiteral("Specificare il n. della Gazzetta Ufficiale in cui risulta pubblicata "
                                           "l'iscrizione del revisore"),
                            1);
    if (auto e = verificaData({s.pubblGG, s.pubblMM, s.pubblAA, C::PubblGG, C::PubblMM, C::PubblAA,
                               QStringLiteral("Data pubblicazione iscrizione"),
                               QStringLiteral("Specificare la data pubblicazione iscrizione."),
                               QStringLiteral("Data pubblicazione iscrizione non valida")}))
        return e;
    if (vuoto(s.prefFax) != vuoto(s.numFax))
        return errore(C::PrefFax,
                      QStringLiteral("Numero di fax incompleto. Se si intende inserirlo, indicare prefisso e numero"));
    return std::nullopt;
}

void ScriviRevisore(kl::Recordset& riga, const DatiSchedaRevisore& s) {
    const auto data = [](const QString& gg, const QString& mm, const QString& aa) {
        return kl::Variant(QDate(aa.toInt(), mm.toInt(), gg.toInt()));
    };
    riga.setField("IdRevisore", s.idRevisore);
    riga.setField("CodiceFiscale", s.codFiscale.trimmed());
    riga.setField("Nome", s.nome.trimmed());
    riga.setField("Cognome", s.cognome.trimmed());
    riga.setField("Societa", s.societa.trimmed());
    riga.setField("Indirizzo", s.indirizzo.trimmed());
    riga.setField("Cod_Comune", s.codComune);
    riga.setField("RevisoreAnagrafica.Cap", s.cap);
    riga.setField("Prefisso_Tel", s.prefTel.trimmed());
    riga.setField("Numero_Tel", s.numTel.trimmed());
    riga.setField("Prefisso_Fax", s.prefFax.trimmed());
    riga.setField("Numero_Fax", s.numFax.trimmed());
    riga.setField("E_mail", s.email.trimmed());
    riga.setField("Num_DM_Iscrizione", s.numDM.trimmed());
    riga.setField("Data_DM_Iscrizione", data(s.iscrGG, s.iscrMM, s.iscrAA));
    riga.setField("Num_Pubbli_Iscrizione", s.numPubbl.trimmed());
    riga.setField("Data_Pubbli_Iscrizione", data(s.pubblGG, s.pubblMM, s.pubblAA));
}
