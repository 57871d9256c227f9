#include "r1print/current/R1SectionRows.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"

#include "platform/db/Database.h"

namespace r1rows {

std::unique_ptr<kl::Recordset> apriConContesto(const QString& sql) {
    const std::pair<const char*, QString> testi[] = {{"pGrupOpe", g_GrupOpe.trimmed()},
                                                     {"pAnnGest", g_AnnGest},
                                                     {"pNumPratica", g_NumPratica.trimmed()},
                                                     {"pNumDetermina", g_NumDetermina.trimmed()}};
    QStringList dichiarati;
    kl::Parameters valori;
    for (const auto& [nome, valore] : testi) {
        const QString parametro = QString::fromLatin1(nome);
        if (!sql.contains(QLatin1Char('[') + parametro + QLatin1Char(']'))) continue;
        dichiarati.append(QStringLiteral("[%1] Text(255)").arg(parametro));
        valori.append({parametro, valore});
    }
    const QString parametri = dichiarati.isEmpty() ? QString()
                                                   : QStringLiteral("PARAMETERS ") +
                                                         dichiarati.join(QStringLiteral(", ")) + QStringLiteral("; ");
    return databaseAperto(g_dbKL5500).openRecordset(parametri + sql, kl::RecordsetType::Snapshot, 0, valori);
}

namespace {

std::unique_ptr<kl::Recordset> apri(const QString& sql) { return apriConContesto(sql); }

// The section filter: the dossier key and the determination.
QString filtroSezione() {
    return QStringLiteral(
               "Corsi.GrupOpe = [pGrupOpe] AND Corsi.Operatore = %1 AND Corsi.AnnGest = [pAnnGest] AND "
               "Corsi.CodDiret = %2 AND Corsi.NumPratica = [pNumPratica] AND Corsi.NumDetermina = [pNumDetermina]")
        .arg(g_Operatore)
        .arg(g_CodDiret);
}

QString filtroTotali() { return filtroPratica(); }

// The trainee totals' rows: closing declarations (period 99) of the
// reported activities.
QString righeAllievi() {
    const QString filtro = g_CodDiret == 13
                               ? QStringLiteral("Corsi.NumPratica = [pNumPratica] AND Corsi.ProgrAccorp = 0")
                               : filtroTotali();
    return QStringLiteral(
               " FROM Corsi INNER JOIN Spese_Sostenute ON Corsi.IdAttivita = Spese_Sostenute.IdAttivita "
               "WHERE ") +
           filtro + QStringLiteral(" AND Corsi.Rendicontato = 'S' AND Spese_Sostenute.Quadrimestre = 99");
}

}  // namespace

QString filtroPratica() {
    return QStringLiteral(
               "Corsi.GrupOpe = [pGrupOpe] AND Corsi.Operatore = %1 AND Corsi.AnnGest = [pAnnGest] AND "
               "Corsi.NumPratica = [pNumPratica]")
        .arg(g_Operatore);
}

std::unique_ptr<kl::Recordset> sez1Attivita(const QString& tipoAttivita) {
    return apri(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE ") + filtroSezione() +
                QStringLiteral(" AND Corsi.TipoAttivita = '%1' AND Corsi.Rendicontato = 'S' AND Corsi.ProgrAccorp = 0 "
                               "ORDER BY Corsi.IDAttivita")
                    .arg(tipoAttivita == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("C")));
}

namespace {

std::unique_ptr<kl::Recordset> componenti(const char* tipo, const char* colonna, qint32 id) {
    return apri(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.NumPratica = [pNumPratica] AND "
                               "Corsi.TipoAttivita = '%1' AND Corsi.Rendicontato = 'S' AND Corsi.%2 = %3 ORDER BY "
                               "Corsi.IDAttivita")
                    .arg(QLatin1String(tipo), QLatin1String(colonna))
                    .arg(id));
}

}  // namespace

std::unique_ptr<kl::Recordset> sez1Macrocorsi(qint32 idProgetto) {
    return componenti("M", "IdCorsoPrincipale", idProgetto);
}

std::unique_ptr<kl::Recordset> sez1CorsiComponenti(qint32 idPadre, bool delMacrocorso) {
    return componenti("C", delMacrocorso ? "IdMacroCorso" : "IdCorsoPrincipale", idPadre);
}

std::unique_ptr<kl::Recordset> sez1AttivitaScelta(const QString& tipoAttivita, const QString& colonna, qint32 chiave) {
    const QString campo = colonna.compare(QLatin1String("IdCorsoPrincipale"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("IdCorsoPrincipale")
                              : QStringLiteral("IdAttivita");
    return apri(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE ") + filtroSezione() +
                QStringLiteral(" AND Corsi.TipoAttivita = '%1' AND Corsi.Rendicontato = 'S' AND Corsi.ProgrAccorp = 0 "
                               "AND Corsi.%2 = %3 ORDER BY Corsi.IDAttivita")
                    .arg(tipoAttivita == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("C"), campo)
                    .arg(chiave));
}

std::unique_ptr<kl::Recordset> sez5AAttivita(qint32 idAttivita) {
    return apri(QStringLiteral("SELECT * FROM QryAllCorsi WHERE Corsi.IdAttivita = %1 AND Corsi.Rendicontato = 'S' "
                               "ORDER BY Corsi.IDAttivita, AllieviAnagrafica.Cognome, AllieviAnagrafica.nome, "
                               "AllieviAnagrafica.CodFiscale")
                    .arg(idAttivita));
}

std::unique_ptr<kl::Recordset> sez5BAttivita(qint32 idAttivita) {
    return apri(QStringLiteral("SELECT * FROM QryDocCorsi WHERE Corsi.IdAttivita = %1 AND Corsi.Rendicontato = 'S' "
                               "ORDER BY Corsi.IDAttivita, TipoDocente, DocentiAnagrafica.Cognome, "
                               "DocentiAnagrafica.nome, DocentiAnagrafica.CodFiscale")
                    .arg(idAttivita));
}

std::unique_ptr<kl::Recordset> sez1Interventi() {
    return apri(QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.GrupOpe = "
                               "[pGrupOpe] AND Qry_Corsi_Componenti.Operatore = %1 AND Qry_Corsi_Componenti.AnnGest = "
                               "[pAnnGest] AND CodDiret = %2 AND NumPratica = [pNumPratica] AND NumDetermina = "
                               "[pNumDetermina] AND TipoAttivita = 'I' AND Rendicontato = 'S' ORDER BY "
                               "Qry_Corsi_Componenti.IDAttivita")
                    .arg(g_Operatore)
                    .arg(g_CodDiret));
}

std::unique_ptr<kl::Recordset> sez2() {
    return apri(QStringLiteral("SELECT * FROM QryOperRend WHERE GrupOpe = [pGrupOpe] AND Operatore = %1 AND AnnGest = "
                               "[pAnnGest] AND CodDiret = %2 AND NumPratica = [pNumPratica]")
                    .arg(g_Operatore)
                    .arg(g_CodDiret));
}

std::unique_ptr<kl::Recordset> sez5A() {
    return apri(QStringLiteral("SELECT * FROM QryAllCorsi WHERE ") + filtroSezione() +
                QStringLiteral(" AND Corsi.Rendicontato = 'S' ORDER BY Corsi.IDAttivita, AllieviAnagrafica.Cognome, "
                               "AllieviAnagrafica.nome, AllieviAnagrafica.CodFiscale"));
}

std::unique_ptr<kl::Recordset> sez5B() {
    return apri(QStringLiteral("SELECT * FROM QryDocCorsi WHERE ") + filtroSezione() +
                QStringLiteral(" AND Corsi.Rendicontato = 'S' ORDER BY Corsi.IDAttivita, TipoDocente, "
                               "DocentiAnagrafica.Cognome, DocentiAnagrafica.nome, DocentiAnagrafica.CodFiscale"));
}

std::unique_ptr<kl::Recordset> sez5C(bool tipiDelRendiconto) {
    const bool senzaProgetti = !tipiDelRendiconto && g_StrutturaProgetto == QLatin1String("S");
    return apri(QStringLiteral("SELECT * FROM Corsi WHERE ") + filtroSezione() +
                QStringLiteral(" AND Corsi.Rendicontato = 'N'") +
                (senzaProgetti ? QStringLiteral(" AND Corsi.TipoAttivita <> 'P'") : QString()) +
                (tipiDelRendiconto ? QStringLiteral(" AND Corsi.TipoAttivita IN ") + g_TipoAttRendiconto : QString()) +
                QStringLiteral(" ORDER BY Corsi.IdAttivita"));
}

QString condizioneOre() {
    if (g_StrutturaProgetto == QLatin1String("S"))
        return filtroTotali() + QStringLiteral(" AND (Corsi.TipoAttivita = 'C' OR Corsi.TipoAttivita = 'P')");
    if (g_StrutturaProgetto != QLatin1String("N")) return QString();
    if (g_CodDiret == 13)
        return filtroTotali() + QStringLiteral(" AND Corsi.ProgrAccorp = 0 AND Corsi.TipoAttivita = 'C'");
    if (DirettivaL2OperazioniP())
        return QStringLiteral("Corsi.NumPratica = [pNumPratica] AND Corsi.TipoAttivita = 'C'");
    return filtroTotali() + QStringLiteral(" AND Corsi.TipoAttivita = 'C'");
}

std::unique_ptr<kl::Recordset> oreRendicontate(const QString& condizioneOre) {
    return apri(QStringLiteral("SELECT Sum(Corsi.RendOre) FROM Corsi WHERE ") + condizioneOre +
                QStringLiteral(" AND Corsi.Rendicontato = 'S'"));
}

std::unique_ptr<kl::Recordset> oreRiconosciute(const QString& condizioneOre) {
    return apri(QStringLiteral("SELECT Sum(Corsi.RiconOre) FROM Corsi WHERE ") + condizioneOre +
                QStringLiteral(" AND Corsi.Certificato = 'S'"));
}

std::unique_ptr<kl::Recordset> allieviRendicontati() {
    return apri(QStringLiteral("SELECT Sum(Spese_Sostenute.Allievi_Maschi), Sum(Spese_Sostenute.Allievi_Femmine), "
                               "Sum(Corsi.RendAllM), Sum(Corsi.RendAllF)") +
                righeAllievi());
}

std::unique_ptr<kl::Recordset> allieviRiconosciuti() {
    return apri(QStringLiteral("SELECT Sum(Corsi.RiconAllM), Sum(Corsi.RiconAllF)") + righeAllievi());
}

std::unique_ptr<kl::Recordset> totaliVA() {
    return apri(QStringLiteral("SELECT Sum(Corsi.RendVA) AS TotRendVA, Sum(Corsi.RiconVA) AS TotRiconVA FROM Corsi "
                               "WHERE ") +
                filtroTotali() + QStringLiteral(" AND Corsi.Rendicontato = 'S'"));
}

std::unique_ptr<kl::Recordset> attivitaValoreAtteso(bool macrocorsi) {
    if (macrocorsi)
        return apri(
            QStringLiteral("SELECT Corsi.IdAttivita FROM Corsi WHERE Corsi.NumPratica = [pNumPratica] AND "
                           "Corsi.TipoAttivita = 'M'"));
    return apri(QStringLiteral("SELECT Corsi.IdAttivita FROM Corsi WHERE ") + filtroTotali() +
                QStringLiteral(" AND Corsi.Rendicontato = 'S' AND Corsi.TipoAttivita IN ") + g_TipoAttRendiconto);
}

}  // namespace r1rows
