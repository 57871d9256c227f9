#include "services/CourseLoader.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"
#include "core/DossierFileName.h"

#include <QDir>

using caricamento::inByte;
using caricamento::inIntero;
using caricamento::inLong;

namespace {

// The entry of a column's field in a line of kl_corsi.txt.
consteval std::size_t en(std::u16string_view colonna) {
    return static_cast<std::size_t>(kl::layout::campoDi(kTracciatoCorsi, colonna) - 1);
}

const QString kCorsiVuoto =
    QStringLiteral("AggCorsi - ATTENZIONE: il file kl_corsi.txt con i dati dei CORSI è vuoto.Impossibile continuare.");

QString stored(const kl::Recordset& rs, const char16_t* campo) {
    return VarianteInStringa(rs.field(QStringView(campo)));
}

kl::Variant trim(const QString& campo) { return kl::Variant(senzaSpaziAgliEstremi(campo)); }

// Fields 1 to 22 into their columns.
void scriviIdentita(kl::Recordset& rs, const std::array<QString, 51>& c) {
    rs.setField(u"IdAttivita", kl::Variant(c[en(u"IdAttivita")]));
    rs.setField(u"TipoAttivita", kl::Variant(senzaSpaziAgliEstremi(c[en(u"TipoAttivita")]).left(1)));
    rs.setField(u"IdCorsoPadre",
                c[en(u"IdCorsoPadre")].isEmpty() ? kl::Variant::null() : kl::Variant(c[en(u"IdCorsoPadre")]));
    rs.setField(u"IdCorsoPrincipale", inLong(c[en(u"IdCorsoPrincipale")]));
    rs.setField(u"GrupOpe", trim(c[en(u"GrupOpe")]));
    rs.setField(u"Operatore", inLong(c[en(u"Operatore")]));
    rs.setField(u"ProgrAttivita", kl::Variant(c[en(u"ProgrAttivita")]));
    rs.setField(u"AnnoInizio", trim(c[en(u"AnnoInizio")]));
    rs.setField(u"ProgrAccorp", kl::Variant(c[en(u"ProgrAccorp")]));
    rs.setField(u"CodDiret", inByte(c[en(u"CodDiret")]));
    rs.setField(u"AnnGest", trim(c[en(u"AnnGest")]));
    rs.setField(u"Componente", inIntero(c[en(u"Componente")]));
    static const char16_t* const kTesti[] = {u"DenCorso",   u"CodAsse",      u"CodMisura",    u"CodAzione",
                                             u"NumPratica", u"NumDetermina", u"DataDetermina"};
    for (int i = 0; i < 7; ++i) rs.setField(QStringView(kTesti[i]), trim(c[en(u"DenCorso") + i]));
    rs.setField(u"ProgrConvenzione", inIntero(c[en(u"ProgrConvenzione")]));
    rs.setField(u"NumProtAtto", trim(c[en(u"NumProtAtto")]));
    rs.setField(u"StatoAvanzamento", inByte(c[en(u"StatoAvanzamento")]));
}

bool macrocorsoEscluso(const kl::Recordset& rs) {
    if (stored(rs, u"TipoAttivita") != QLatin1String("M")) return false;
    const int diret = kl::CLng(rs.field(u"CodDiret"));
    return diret == 39 || diret == 57 || diret == 72;
}

// CausaleSoppressione from field 23 (trimmed): empty is not suppressed.
void scriviSoppressione(kl::Recordset& rs, const QString& campo23, bool nuova, const QString& idAttivita) {
    const QString causale = senzaSpaziAgliEstremi(campo23);
    if (nuova) {
        if (causale.isEmpty() || macrocorsoEscluso(rs)) {
            rs.setField(u"CausaleSoppressione", ConvertiValore(causale, QStringLiteral("B")));
        } else {
            rs.setField(u"CausaleSoppressione", kl::Variant::fromByte(0));
            SopprimiInterventiHandicap(idAttivita);
        }
        return;
    }
    if (causale.isEmpty() || macrocorsoEscluso(rs)) return;
    if (EliminazioneAttivitaSoppressaConfermata(rs, QStringLiteral("Se non occorre effettuare dichiarazioni di spesa "
                                                                   "su questa attività, è opportuno "
                                                                   "eliminarla dalla base dati locale."))) {
        rs.setField(u"CausaleSoppressione", kl::Variant::fromByte(0));
        SopprimiInterventiHandicap(idAttivita);
    } else {
        rs.setField(u"CausaleSoppressione", ConvertiValore(causale, QStringLiteral("B")));
    }
}

void scriviDate(kl::Recordset& rs, const std::array<QString, 51>& c) {
    rs.setField(u"DataInizio", ConvertiValore(senzaSpaziAgliEstremi(c[en(u"DataInizio")]), QStringLiteral("D")));
    // The end date is converted only where the flag writes it: a date the
    // row does not take cannot fail the load.
    const QString fine = senzaSpaziAgliEstremi(c[en(u"FineCorso")]);
    const auto dataFine = [&c] {
        return ConvertiValore(senzaSpaziAgliEstremi(c[en(u"DataFine")]), QStringLiteral("D"));
    };
    if (fine == QLatin1String("N")) {
        rs.setField(u"FineCorso", kl::Variant(false));
        if (rs.field(u"DataFine").isNull()) rs.setField(u"DataFine", dataFine());
    } else if (fine == QLatin1String("S")) {
        rs.setField(u"FineCorso", kl::Variant(true));
        rs.setField(u"DataFine", dataFine());
    }
}

qint64 oreDelCampo(const QString& campo) {
    const QString testo = senzaSpaziAgliEstremi(campo);
    if (testo.isEmpty() || !kl::IsNumeric(kl::Variant(testo))) return 0;
    return kl::CLng(kl::Variant(testo));
}

void scriviDurata(kl::Recordset& rs, const std::array<QString, 51>& c) {
    const qint64 somma =
        oreDelCampo(c[en(u"OreTeoria")]) + oreDelCampo(c[en(u"OrePratica")]) + oreDelCampo(c[en(u"OreStage")]);
    if (somma > std::numeric_limits<qint32>::max() || somma < std::numeric_limits<qint32>::min())
        kl::raiseError(kl::err::Overflow, QStringLiteral("AggCorsi"));
    rs.setField(u"DurataAnnOre", kl::Variant::fromLong(static_cast<qint32>(somma)));
}

// Fields 28 to 36 in the order 28 .. 33, 27, 34 .. 36.
void scriviOre(kl::Recordset& rs, const std::array<QString, 51>& c) {
    rs.setField(u"TotOreIter", trim(c[en(u"TotOreIter")]));
    rs.setField(u"OreStageIter", trim(c[en(u"OreStageIter")]));
    rs.setField(u"TotIter", trim(c[en(u"TotIter")]));
    rs.setField(u"StatoIter", trim(c[en(u"StatoIter")]));
    rs.setField(u"AllieviPrevisti", inIntero(c[en(u"AllieviPrevisti")]));
    rs.setField(u"DataProtAtto", trim(c[en(u"DataProtAtto")]));
    rs.setField(u"OreTeoria", trim(c[en(u"OreTeoria")]));
    rs.setField(u"OrePratica", trim(c[en(u"OrePratica")]));
    rs.setField(u"OreStage", trim(c[en(u"OreStage")]));
    rs.setField(u"Prov_Pratica", trim(c[en(u"Prov_Pratica")]));
}

// Fields 37 to 43.
void scriviPercorso(kl::Recordset& rs, const std::array<QString, 51>& c) {
    rs.setField(u"CodPercorso",
                c[en(u"CodPercorso")].isEmpty() ? kl::Variant::fromByte(0) : trim(c[en(u"CodPercorso")]));
    rs.setField(u"NumPraticaPadre",
                c[en(u"NumPraticaPadre")].isEmpty() ? kl::Variant(QString()) : trim(c[en(u"NumPraticaPadre")]));
    rs.setField(u"ConteggioContrPrivato", trim(c[en(u"ConteggioContrPrivato")]));
    if (!senzaSpaziAgliEstremi(c[en(u"ProgrMacrocorso")]).isEmpty())
        rs.setField(u"ProgrMacrocorso", trim(c[en(u"ProgrMacrocorso")]));
    if (!senzaSpaziAgliEstremi(c[en(u"IdMacrocorso")]).isEmpty())
        rs.setField(u"IdMacrocorso", trim(c[en(u"IdMacrocorso")]));
    rs.setField(u"TipoRapporto", trim(c[en(u"TipoRapporto")]));
    rs.setField(u"CodiceAzione",
                c[en(u"CodiceAzione")].isEmpty() ? kl::Variant::fromByte(0) : trim(c[en(u"CodiceAzione")]));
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

void SopprimiInterventiHandicap(const QString& idAttivita) {
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET CausaleSoppressione = 0 WHERE TipoAttivita = 'I' AND "
                                       "IdCorsoPadre = ") +
                            caricamento::numeroCriterio(idAttivita),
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
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                rs.findFirst(QStringLiteral("IdAttivita=") + caricamento::numeroCriterio(c[en(u"IdAttivita")]));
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
                    if (!finestra.PraticaRibaltata && kl::CByte(inByte(c[en(u"CodDiret")])) == 13 &&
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
                scriviIdentita(rs, c);
                scriviSoppressione(rs, c[en(u"CausaleSoppressione")], nuova, c[en(u"IdAttivita")]);
                scriviDate(rs, c);
                scriviDurata(rs, c);
                scriviOre(rs, c);
                if (!finestra.PraticaGiaTrasmessa) {
                    rs.setField(u"Rendicontato", kl::Variant(QString()));
                    rs.setField(u"Certificato", kl::Variant(QString()));
                }
                scriviPercorso(rs, c);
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
