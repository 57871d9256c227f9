#include "services/CourseLoader.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReplyFieldRefusal.h"
#include "core/ProgramFolder.h"
#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"
#include "core/DossierFileName.h"

#include <QDir>

#include <optional>

namespace {

// The entry of a column's field in a line of kl_corsi.txt.
consteval std::size_t en(std::u16string_view colonna) {
    return static_cast<std::size_t>(kl::layout::campoDi(kTracciatoCorsi, colonna) - 1);
}

// The same at run time, for a column the layout holds.
std::size_t ix(std::u16string_view colonna) {
    return static_cast<std::size_t>(kl::layout::campoIn(kTracciatoCorsi, colonna) - 1);
}

const QString kCorsiVuoto =
    QStringLiteral("AggCorsi - ATTENZIONE: il file kl_corsi.txt con i dati dei CORSI è vuoto.Impossibile continuare.");

QString stored(const kl::Recordset& rs, const char16_t* campo) {
    return VarianteInStringa(rs.field(QStringView(campo)));
}

const QString kFileCorsi = QStringLiteral("kl_corsi.txt");

// The values of a line's fields, each read by its column's reader (entry
// k - 1 = field k), before the row is looked for or changed: a field
// refused fails the load naming it, and nothing of the line is written.
using ValoriCorso = std::array<kl::Variant, kTracciatoCorsi.size()>;

// The value of `testo` for the column of field `colonna`: a whole number
// from 0 to the column's maximum, a text that fits it (as it is), a date
// dd/mm/yyyy.
kl::Variant perColonna(const kl::Recordset& rs, std::u16string_view colonna, const QString& testo) {
    const QString nome = QString::fromUtf16(colonna.data(), qsizetype(colonna.size()));
    return caricamento::valorePerColonna(rs, rs.fieldIndex(nome), caricamento::campoScaricato(kFileCorsi, nome, testo));
}

ValoriCorso leggiCampi(const kl::Recordset& rs, const std::array<QString, 51>& c) {
    ValoriCorso v;
    const auto letto = [&](std::u16string_view colonna, const QString& testo) {
        v[ix(colonna)] = perColonna(rs, colonna, testo);
    };
    // A field the column takes as it is, or without blanks at its ends.
    const auto comeLetto = [&](std::u16string_view colonna) { letto(colonna, c[ix(colonna)]); };
    const auto senzaSpazi = [&](std::u16string_view colonna) { letto(colonna, senzaSpaziAgliEstremi(c[ix(colonna)])); };
    // A number the column takes without blanks, Null when there is none.
    const auto oNullo = [&](std::u16string_view colonna) {
        const QString testo = senzaSpaziAgliEstremi(c[ix(colonna)]);
        if (testo.isEmpty())
            v[ix(colonna)] = kl::Variant::null();
        else
            letto(colonna, testo);
    };
    comeLetto(u"IdAttivita");
    // Only its first character is kept, but the whole of it is read.
    const QString tipo = ValoreDiRisposta(TestoDiRisposta(c[en(u"TipoAttivita")]),
                                          caricamento::campoScaricato(kFileCorsi, QStringLiteral("TipoAttivita"),
                                                                      c[en(u"TipoAttivita")]));
    v[en(u"TipoAttivita")] = kl::Variant(senzaSpaziAgliEstremi(tipo).left(1));
    if (c[en(u"IdCorsoPadre")].isEmpty())
        v[en(u"IdCorsoPadre")] = kl::Variant::null();
    else
        comeLetto(u"IdCorsoPadre");
    for (const auto colonna : {u"IdCorsoPrincipale", u"Operatore", u"CodDiret", u"Componente", u"ProgrConvenzione",
                               u"StatoAvanzamento", u"AllieviPrevisti", u"ConteggioContrPrivato"})
        comeLetto(colonna);
    comeLetto(u"ProgrAttivita");
    if (c[en(u"ProgrAccorp")].isEmpty())
        v[en(u"ProgrAccorp")] = kl::Variant::null();
    else
        comeLetto(u"ProgrAccorp");
    for (const auto colonna :
         {u"GrupOpe", u"AnnoInizio", u"AnnGest", u"DenCorso", u"CodAsse", u"CodMisura", u"CodAzione", u"NumPratica",
          u"NumDetermina", u"DataDetermina", u"NumProtAtto", u"OreStageIter", u"TotIter", u"StatoIter", u"DataProtAtto",
          u"Prov_Pratica", u"TipoRapporto"})
        senzaSpazi(colonna);
    for (const auto colonna :
         {u"TotOreIter", u"OreTeoria", u"OrePratica", u"OreStage", u"DataInizio", u"ProgrMacrocorso", u"IdMacrocorso"})
        oNullo(colonna);
    // The suppression cause is a code of one byte, whatever its column.
    const QString causale = senzaSpaziAgliEstremi(c[en(u"CausaleSoppressione")]);
    v[en(u"CausaleSoppressione")] =
        causale.isEmpty()
            ? kl::Variant::null()
            : ValoreDiRisposta(caricamento::conteggioPerColonna(causale, kl::dbType::Byte),
                               caricamento::campoScaricato(kFileCorsi, QStringLiteral("CausaleSoppressione"), causale));
    for (const auto colonna : {u"CodPercorso", u"CodiceAzione"}) {
        if (c[ix(colonna)].isEmpty())
            v[ix(colonna)] = kl::Variant::fromByte(0);
        else
            oNullo(colonna);
    }
    if (c[en(u"NumPraticaPadre")].isEmpty())
        v[en(u"NumPraticaPadre")] = kl::Variant(QString());
    else
        senzaSpazi(u"NumPraticaPadre");
    return v;
}

const kl::Variant& di(const ValoriCorso& v, std::u16string_view colonna) { return v[ix(colonna)]; }

// Fields 1 to 22 into their columns.
void scriviIdentita(kl::Recordset& rs, const ValoriCorso& v) {
    for (const auto colonna :
         {u"IdAttivita",    u"TipoAttivita",     u"IdCorsoPadre", u"IdCorsoPrincipale", u"GrupOpe",    u"Operatore",
          u"ProgrAttivita", u"AnnoInizio",       u"ProgrAccorp",  u"CodDiret",          u"AnnGest",    u"Componente",
          u"DenCorso",      u"CodAsse",          u"CodMisura",    u"CodAzione",         u"NumPratica", u"NumDetermina",
          u"DataDetermina", u"ProgrConvenzione", u"NumProtAtto",  u"StatoAvanzamento"})
        rs.setField(QStringView(colonna), di(v, colonna));
}

bool macrocorsoEscluso(const kl::Recordset& rs) {
    if (stored(rs, u"TipoAttivita") != QLatin1String("M")) return false;
    const int diret = kl::CLng(rs.field(u"CodDiret"));
    return diret == 39 || diret == 57 || diret == 72;
}

// CausaleSoppressione from field 23 (trimmed): empty is not suppressed.
void scriviSoppressione(kl::Recordset& rs, const ValoriCorso& v, bool nuova, qint32 idAttivita) {
    const kl::Variant& causale = di(v, u"CausaleSoppressione");
    if (nuova) {
        if (causale.isNull() || macrocorsoEscluso(rs)) {
            rs.setField(u"CausaleSoppressione", causale);
        } else {
            rs.setField(u"CausaleSoppressione", kl::Variant::fromByte(0));
            SopprimiInterventiHandicap(idAttivita);
        }
        return;
    }
    if (causale.isNull() || macrocorsoEscluso(rs)) return;
    if (EliminazioneAttivitaSoppressaConfermata(rs, QStringLiteral("Se non occorre effettuare dichiarazioni di spesa "
                                                                   "su questa attività, è opportuno "
                                                                   "eliminarla dalla base dati locale."))) {
        rs.setField(u"CausaleSoppressione", kl::Variant::fromByte(0));
        SopprimiInterventiHandicap(idAttivita);
    } else {
        rs.setField(u"CausaleSoppressione", causale);
    }
}

void scriviDate(kl::Recordset& rs, const std::array<QString, 51>& c, const ValoriCorso& v) {
    rs.setField(u"DataInizio", di(v, u"DataInizio"));
    // The end date is read only where the flag writes it: a date the row
    // does not take cannot fail the load.
    const QString fine = senzaSpaziAgliEstremi(c[en(u"FineCorso")]);
    const auto dataFine = [&rs, &c] {
        const QString testo = senzaSpaziAgliEstremi(c[en(u"DataFine")]);
        return testo.isEmpty() ? kl::Variant::null() : perColonna(rs, u"DataFine", testo);
    };
    if (fine == QLatin1String("N")) {
        rs.setField(u"FineCorso", kl::Variant(false));
        if (rs.field(u"DataFine").isNull()) rs.setField(u"DataFine", dataFine());
    } else if (fine == QLatin1String("S")) {
        rs.setField(u"FineCorso", kl::Variant(true));
        rs.setField(u"DataFine", dataFine());
    }
}

// The whole hours of a field already read; none is 0.
qint64 ore(const kl::Variant& valore) { return valore.isNull() ? 0 : kl::CLng(valore); }

void scriviDurata(kl::Recordset& rs, const ValoriCorso& v) {
    const qint64 somma = ore(di(v, u"OreTeoria")) + ore(di(v, u"OrePratica")) + ore(di(v, u"OreStage"));
    if (somma > std::numeric_limits<qint32>::max() || somma < std::numeric_limits<qint32>::min())
        kl::raiseError(kl::err::Overflow, QStringLiteral("AggCorsi"));
    rs.setField(u"DurataAnnOre", kl::Variant::fromLong(static_cast<qint32>(somma)));
}

// Fields 28 to 36 in the order 28 .. 33, 27, 34 .. 36.
void scriviOre(kl::Recordset& rs, const ValoriCorso& v) {
    for (const auto colonna : {u"TotOreIter", u"OreStageIter", u"TotIter", u"StatoIter", u"AllieviPrevisti",
                               u"DataProtAtto", u"OreTeoria", u"OrePratica", u"OreStage", u"Prov_Pratica"})
        rs.setField(QStringView(colonna), di(v, colonna));
}

// Fields 37 to 43.
void scriviPercorso(kl::Recordset& rs, const std::array<QString, 51>& c, const ValoriCorso& v) {
    rs.setField(u"CodPercorso", di(v, u"CodPercorso"));
    rs.setField(u"NumPraticaPadre", di(v, u"NumPraticaPadre"));
    rs.setField(u"ConteggioContrPrivato", di(v, u"ConteggioContrPrivato"));
    if (!senzaSpaziAgliEstremi(c[en(u"ProgrMacrocorso")]).isEmpty())
        rs.setField(u"ProgrMacrocorso", di(v, u"ProgrMacrocorso"));
    if (!senzaSpaziAgliEstremi(c[en(u"IdMacrocorso")]).isEmpty()) rs.setField(u"IdMacrocorso", di(v, u"IdMacrocorso"));
    rs.setField(u"TipoRapporto", di(v, u"TipoRapporto"));
    rs.setField(u"CodiceAzione", di(v, u"CodiceAzione"));
    rs.setField(u"DecurtazioneParametro", kl::Variant(QString()));
    rs.setField(u"RegoleDecurtParam", kl::Variant(QString()));
}

QString voceReport(const kl::Recordset& rs, const std::array<QString, 51>& c) {
    return stored(rs, u"IdAttivita") + QStringLiteral(" - ") + stored(rs, u"DenCorso") + kACapo +
           QStringLiteral("Chiave precedente: [") + stored(rs, u"ProgrAttivita") + QStringLiteral(" - ") +
           stored(rs, u"AnnoInizio") + QStringLiteral(" - ") + stored(rs, u"ProgrAccorp") + QStringLiteral(" - ") +
           stored(rs, u"AnnGest") + QStringLiteral("] ") + QStringLiteral(" Nuova chiave: [") +
           c[en(u"ProgrAttivita")] + QStringLiteral(" - ") + c[en(u"AnnoInizio")] + QStringLiteral(" - ") +
           c[en(u"ProgrAccorp")] + QStringLiteral(" - ") + c[en(u"AnnGest")] + QStringLiteral("]") + kACapo + kACapo;
}

void scriviReportEAvvisa(const FinestraCaricamento& finestra, const QString& report) {
    const QString nome = NomeReportVariazioneChiavi(finestra.PraticaInAggiornamento);
    const QString percorso = kl::inProgramFolder(nome);
    if (QFile::exists(percorso) && !QFile::remove(percorso))
        kl::raiseError(kl::err::PermissionDenied, QStringLiteral("AggCorsi"));
    kl::textfile::writeAll(percorso, report + kACapo);
    kl::MsgBox(righeMessaggio({QStringLiteral("La pratica acquisita rientra tra quelle 'ribaltate' sull'anno "
                                              "gestione 2007."),
                               QStringLiteral("Alcune informazioni,ad esempio il progressivo attività, sono variate."),
                               QString(),
                               QStringLiteral("Nella cartella ") + QDir::toNativeSeparators(kl::programFolder()) +
                                   QStringLiteral(" è stato creato il file ") + nome,
                               QStringLiteral("contenente le variazioni apportate alle chiavi dei corsi."), QString(),
                               QStringLiteral("(Se ancora non è stato fatto è necessario aggiornare la pratica anche "
                                              "nell'applicativo VX7310).")}),
               kl::vbInformation, QStringLiteral("Apprendistato 2007"));
}

}  // namespace

bool EliminazioneAttivitaSoppressaConfermata(const kl::Recordset& rs, const QString& consiglio) {
    const QString domanda = QStringLiteral("ATTENZIONE: l'attività ") + stored(rs, u"ProgrAttivita") +
                            QStringLiteral(" - ") + stored(rs, u"AnnoInizio") + QStringLiteral(" - ") +
                            stored(rs, u"ProgrAccorp") + QStringLiteral(" - ") + stored(rs, u"DenCorso") +
                            QStringLiteral(" risulta soppressa da archivio centrale.") + kACapo + kACapo + consiglio +
                            kACapo +
                            QStringLiteral(
                                "Eliminare l'attività (tutti i dati eventualmente imputati su di essa, e anche gli "
                                "eventuali interventi handicap, verranno cancellati senza possibilità di recupero) ?");
    return kl::MsgBox(domanda, kl::vbYesNo, QStringLiteral("Attività soppressa da Centrale")) == kl::Answer::Yes;
}

void SopprimiInterventiHandicap(qint32 idAttivita) {
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET CausaleSoppressione = 0 WHERE TipoAttivita = 'I' AND "
                                       "IdCorsoPadre = ") +
                            QString::number(idAttivita),
                        kl::FailOnError);
}

QString NomeReportVariazioneChiavi(const QString& numPratica) {
    return QStringLiteral("VariazioneChiaviPratica") + SostituisciBarre(numPratica) + QStringLiteral(".TXT");
}

bool AggCorsi(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    return caricamento::esegui(finestra, QStringLiteral("AggCorsi"), caricamento::RitentaInDebug::Si, [&] {
        finestra.PraticaRibaltata = false;
        finestra.PraticaInAggiornamento.clear();
        QString report;
        std::optional<QString> praticaDelFile;
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                const ValoriCorso v = leggiCampi(rs, c);
                // Every line is of the dossier of the first (the download's
                // own): an activity of another is not written over.
                const QString pratica = kl::CStr(di(v, u"NumPratica"));
                if (!praticaDelFile) praticaDelFile = pratica;
                ValoreDiRisposta(ChiaveDiRisposta(pratica, {*praticaDelFile}),
                                 caricamento::campoScaricato(kFileCorsi, QStringLiteral("NumPratica"), pratica));
                const qint32 idAttivita = kl::CLng(di(v, u"IdAttivita"));
                rs.findFirst(QStringLiteral("IdAttivita=") + QString::number(idAttivita));
                const bool nuova = rs.noMatch();
                if (nuova) {
                    finestra.PraticaGiaTrasmessa = false;
                    rs.addNew();
                } else {
                    finestra.PraticaGiaTrasmessa = kl::CBool(rs.field(u"RendicontoTrasmesso"));
                    if (!finestra.PraticaGiaTrasmessa) {
                        if (!stored(rs, u"Rendicontato").isEmpty()) finestra.RendicontoGiaCompilato = true;
                        if (!stored(rs, u"Certificato").isEmpty()) finestra.RiconosciutoGiaCompilato = true;
                    }
                    rs.edit();
                    if (!finestra.PraticaRibaltata && kl::CByte(di(v, u"CodDiret")) == 13 &&
                        c[en(u"AnnGest")] != stored(rs, u"AnnGest")) {
                        finestra.PraticaRibaltata = true;
                        finestra.PraticaInAggiornamento = c[en(u"NumPratica")];
                        report = QStringLiteral("Pratica ") + c[en(u"NumPratica")] + kACapo +
                                 QStringLiteral(
                                     "IdAttivita - Denominazione - Chiavi [Progressivo - Anno Inizio - "
                                     "Accorpamento - Anno Gestione]") +
                                 kACapo + kACapo;
                    }
                }
                if (finestra.PraticaRibaltata) report += voceReport(rs, c);
                scriviIdentita(rs, v);
                scriviSoppressione(rs, v, nuova, idAttivita);
                scriviDate(rs, c, v);
                scriviDurata(rs, v);
                scriviOre(rs, v);
                if (!finestra.PraticaGiaTrasmessa) {
                    rs.setField(u"Rendicontato", kl::Variant(QString()));
                    rs.setField(u"Certificato", kl::Variant(QString()));
                }
                scriviPercorso(rs, c, v);
                rs.update();
                return true;
            });
        scorso.rs->close();
        if (finestra.PraticaRibaltata) scriviReportEAvvisa(finestra, report);
        if (scorso.conta > 0) return true;
        finestra.ErroreCaricamento = kCorsiVuoto;
        return false;
    });
}
