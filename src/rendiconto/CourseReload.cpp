#include "rendiconto/CourseReload.h"

#include "core/BlankTrim.h"
#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "rendiconto/RendicontoGlobals.h"
#include "rendiconto/ReloadNotices.h"
#include "services/CourseLoader.h"

#include <QDate>

#include <map>
#include <optional>
#include <utility>

namespace {

const QString kFileCorsiRicaricati = QStringLiteral("RenCorsi.tx1");

// The fields of a line of RenCorsi.tx1 that the reload writes, each read by
// its reader on every line, whether its activity is stored or not: a
// refused one fails the file.
struct RigaCorso {
    qint32 id = 0;
    kl::Variant stato;
    std::optional<quint8> causale;  // none: field 4 empty
    kl::Variant inizio;             // Null when empty
    kl::Variant fine;               // Null when empty
    kl::Variant allievi;
    bool finito = false;
};

kl::Variant dataONulla(const CampiDiRiga& campi, int n, const QString& nome) {
    const QString data = campi.data(n, nome);
    return data.isEmpty() ? kl::Variant::null() : kl::Variant(QDate::fromString(data, QStringLiteral("dd/MM/yyyy")));
}

RigaCorso leggiRiga(const rendiconto::Campi& c) {
    const CampiDiRiga campi(c, kFileCorsiRicaricati, ServizioDelFile(kFileCorsiRicaricati));
    RigaCorso r;
    r.id = campi.intero(1, QStringLiteral("IdAttivita"), kMassimoLong);
    r.stato = kl::Variant::fromByte(quint8(campi.intero(3, QStringLiteral("StatoAvanzamento"), kMassimoByte)));
    // The suppression cause is a code of one byte, whatever its column.
    if (!c[3].isEmpty()) r.causale = quint8(campi.intero(4, QStringLiteral("CausaleSoppressione"), kMassimoByte));
    r.inizio = dataONulla(campi, 5, QStringLiteral("DataInizio"));
    r.fine = dataONulla(campi, 6, QStringLiteral("DataFine"));
    r.allievi = kl::Variant::fromInteger(qint16(campi.intero(7, QStringLiteral("AllieviPrevisti"), kMassimoInteger)));
    r.finito = senzaSpaziAgliEstremi(campi.testoFino(8, QStringLiteral("FineCorso"), -1)) == QLatin1String("S");
    return r;
}

void scriviSoppressione(kl::Recordset& rs, const RigaCorso& r) {
    if (!r.causale) return;
    const int diret = g_CodDiret;
    if (rendiconto::colonna(rs, u"TipoAttivita") == QLatin1String("M") && (diret == 39 || diret == 57 || diret == 72))
        return;
    if (!EliminazioneAttivitaSoppressaConfermata(rs, QStringLiteral("Se non sono state effettuate dichiarazioni di "
                                                                    "spesa su questa attività, è opportuno "
                                                                    "eliminarla dalla base dati locale."))) {
        rs.setField(u"CausaleSoppressione", kl::Variant::fromByte(*r.causale));
        return;
    }
    rs.setField(u"CausaleSoppressione", kl::Variant::fromByte(0));
    SopprimiInterventiHandicap(r.id);
}

void scriviFineCorso(kl::Recordset& rs, const RigaCorso& r) {
    const bool scriviData = !r.fine.isNull() && (r.finito || rs.field(u"DataFine").isNull());
    rs.setField(u"FineCorso", kl::Variant(r.finito));
    if (scriviData) rs.setField(u"DataFine", r.fine);
}

// Whether the dossier manages client companies, by directive and year. The
// reload writes none of the directives, nor the courses' dossier, type or
// path, so the answer stands for the whole reload and is asked once for
// each; a missing directive is told again each time it is asked.
class GestioneCommittenti {
public:
    bool operator()(quint8 diret, int anno) {
        const std::pair<quint8, int> chiave(diret, anno);
        if (const auto nota = note_.find(chiave); nota != note_.end()) return nota->second;
        const std::optional<bool> risposta = PraticaGestisceCommittentiNota(diret, anno, g_NumPratica);
        if (risposta) note_.emplace(chiave, *risposta);
        return risposta.value_or(false);
    }

private:
    std::map<std::pair<quint8, int>, bool> note_;
};

void scriviCommittenti(kl::Recordset& rs, const rendiconto::Campi& c, bool modoConserva,
                       GestioneCommittenti& gestione) {
    const bool gestiti =
        gestione(static_cast<quint8>(kl::CByte(rs.field(u"CodDiret"))), kl::CInt(rs.field(u"AnnGest")));
    if (!gestiti) {
        rs.setField(u"CommittentiGestiti", kl::Variant(QStringLiteral("N")));
        rs.setField(u"CommittentiGestitiRicon", kl::Variant(QStringLiteral("N")));
        return;
    }
    if (rendiconto::colonna(rs, u"TipoAttivita") == QLatin1String("P")) {
        rs.setField(u"CommittentiGestiti", kl::Variant(QStringLiteral("S")));
        rs.setField(u"CommittentiGestitiRicon", kl::Variant(QStringLiteral("S")));
        return;
    }
    if (modoConserva) return;
    const QString avviso = QStringLiteral("Per l'attività ") + c[0] +
                           QStringLiteral(" sarà necessario riconfermare i dati nella sezione Gestione ");
    if (rendiconto::colonna(rs, u"CommittentiGestiti") == QLatin1String("S"))
        kl::MsgBox(avviso + QStringLiteral("Committenti"));
    rs.setField(u"CommittentiGestiti", kl::Variant(QStringLiteral("N")));
    if (rendiconto::colonna(rs, u"CommittentiGestitiRicon") == QLatin1String("S"))
        kl::MsgBox(avviso + QStringLiteral("Riconosciuto Committenti"));
    rs.setField(u"CommittentiGestitiRicon", kl::Variant(QStringLiteral("N")));
}

struct Conteggi {
    int rendicontati = 0;
    int certificati = 0;
    GestioneCommittenti gestione;
};

void aggiornaAttivita(kl::Recordset& rs, const rendiconto::Campi& c, const RigaCorso& r, bool modoConserva,
                      Conteggi& conteggi) {
    const QString rendicontato = rendiconto::colonna(rs, u"Rendicontato");
    if (rendicontato == QLatin1String("S") || rendicontato == QLatin1String("N")) {
        if (conteggi.rendicontati++ == 0 && !modoConserva)
            AvvisaPraticaGiaGestita(QStringLiteral("gestite a consuntivo."), QStringLiteral("consuntivi"));
    }
    if (rendiconto::colonna(rs, u"Certificato") == QLatin1String("S")) {
        if (conteggi.certificati++ == 0 && !modoConserva)
            AvvisaPraticaGiaGestita(QStringLiteral("certificate a riconosciuto."), QStringLiteral("riconosciuti"));
    }
    rs.edit();
    rs.setField(u"StatoAvanzamento", r.stato);
    scriviSoppressione(rs, r);
    rs.setField(u"DataInizio", r.inizio);
    scriviFineCorso(rs, r);
    rs.setField(u"AllieviPrevisti", r.allievi);
    if (!modoConserva) {
        rs.setField(u"Rendicontato", kl::Variant(QString()));
        rs.setField(u"Certificato", kl::Variant(QString()));
    }
    scriviCommittenti(rs, c, modoConserva, conteggi.gestione);
    rs.update();
}

bool aggiornaCorsi(ContestoCaricamentoRend& contesto, const QString& nome, bool modoConserva) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::RigaDiComando};
    return rendiconto::esegui(contesto, nome, ritenta, [&] {
        Conteggi conteggi;
        // Only the columns looked at or written are read (those of the
        // suppression's question too).
        auto rs = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT IdAttivita, NumPratica, RendicontoTrasmesso, Rendicontato, Certificato, "
                           "StatoAvanzamento, TipoAttivita, CausaleSoppressione, ProgrAttivita, AnnoInizio, "
                           "ProgrAccorp, DenCorso, DataInizio, FineCorso, DataFine, AllieviPrevisti, CodDiret, "
                           "AnnGest, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi"),
            kl::RecordsetType::Dynaset);
        // The activity of a line is found by its key among the rows read
        // once.
        rendiconto::RigheChiave righe({QStringLiteral("IdAttivita")});
        rendiconto::scorriFile(contesto, kFileCorsiRicaricati,
                               {QStringLiteral("Caricamento RenCorsi.tx1  -  Aggiornamento Corsi")},
                               [&](const rendiconto::Campi& c) {
                                   const RigaCorso r = leggiRiga(c);
                                   const auto chiave = rendiconto::chiaveCriterio({QString::number(r.id)});
                                   const auto corso = chiave ? righe.trova(*rs, *chiave) : std::nullopt;
                                   if (corso) rs->setBookmark(*corso);
                                   if (!corso) {
                                       if (c[3].isEmpty())
                                           kl::MsgBox(QStringLiteral("L'attività ") + c[0] +
                                                          QStringLiteral(
                                                              " non è presente nel DataBase, quindi non verrà "
                                                              "acquisita. Contattare il servizio di assistenza VMT "
                                                              "riportando questo messaggio"),
                                                      kl::vbCritical, QStringLiteral("Aggiorna Corsi"));
                                   } else if (kl::CBool(rs->field(u"RendicontoTrasmesso"))) {
                                       const QString pratica = rendiconto::colonna(*rs, u"NumPratica");
                                       if (!pratica.isEmpty() && !contesto.PraticheGiaTrasmesse.contains(pratica))
                                           contesto.PraticheGiaTrasmesse << pratica;
                                   } else {
                                       aggiornaAttivita(*rs, c, r, modoConserva, conteggi);
                                   }
                               });
        rs->close();
        return true;
    });
}

}  // namespace

bool AggiornaCorsi(ContestoCaricamentoRend& contesto) {
    return aggiornaCorsi(contesto, QStringLiteral("AggiornaCorsi"), !g_ModoAggiornaRendiconti.isEmpty());
}

bool AggiornaCorsi612(ContestoCaricamentoRend& contesto) {
    return aggiornaCorsi(contesto, QStringLiteral("AggiornaCorsi612"), false);
}

bool AggiornaCorsi510(ContestoCaricamentoRend&) { return false; }
