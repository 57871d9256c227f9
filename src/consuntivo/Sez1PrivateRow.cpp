#include "consuntivo/Sez1PrivateRow.h"

#include "consuntivo/Sez1StatementCopies.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/ConnectionScope.h"
#include "receipts/FlatRateCifShares.h"
#include "core/SqlLiterals.h"

#include <QList>

#include <functional>

#include <optional>

namespace {

struct Voce {
    int gruppo = 0, spesa = 0;
};

struct VoceApprovata {
    int gruppo = 0, spesa = 0;
    kl::Variant allievi;  // Allievi_Valore
    double totale = 0;    // TotEuro
};

double rnd(double valore, int decimali) { return kl::roundHalfEven(valore, decimali); }
double numeroOZero(const kl::Variant& v) { return v.isNull() ? 0.0 : kl::CDbl(v); }

QString condizioneDirettiva() {
    return QStringLiteral(" AND M.CodDiret = ") + QString::number(g_CodDiret) + QStringLiteral(" AND M.AnnGest = ") +
           sqlTesto(g_AnnGest);
}

std::optional<Voce> rigaPrivata(const QString& tabella, const QString& id) {
    auto rs = snapshotLocale(QStringLiteral("SELECT DISTINCT W.Cod_Gruppo_M, W.Cod_Spesa_M FROM (") + tabella +
                             QStringLiteral(" AS W INNER JOIN CdC_Ms AS M ON (W.Cod_Gruppo_M = M.Cod_Gruppo_M) AND "
                                            "(W.Cod_Spesa_M = M.Cod_Spesa_M)) INNER JOIN Centri_di_Costo AS C ON "
                                            "M.Cod_Gruppo = C.Cod_Gruppo WHERE C.Concorre_Fonti = 'S' AND "
                                            "W.IdAttivita = ") +
                             id + condizioneDirettiva() + QStringLiteral(" ORDER BY W.Cod_Gruppo_M, W.Cod_Spesa_M"));
    if (rs->eof()) return std::nullopt;
    return Voce{int(kl::CLng(rs->field(u"Cod_Gruppo_M"))), int(kl::CLng(rs->field(u"Cod_Spesa_M")))};
}

QList<VoceApprovata> vociPrivate(const QString& id) {
    QList<VoceApprovata> voci;
    auto rs = snapshotLocale(QStringLiteral("SELECT A.Cod_Gruppo, A.Cod_Spesa, A.Allievi_Valore, A.TotEuro FROM "
                                            "Corsi_Spese_Approvate AS A INNER JOIN Centri_di_Costo AS C ON "
                                            "A.Cod_Gruppo = C.Cod_Gruppo WHERE C.Concorre_Fonti = 'S' AND "
                                            "A.IdAttivita = ") +
                             id + QStringLiteral(" ORDER BY A.Cod_Gruppo, A.Cod_Spesa"));
    for (; !rs->eof(); rs->moveNext())
        voci << VoceApprovata{int(kl::CLng(rs->field(u"Cod_Gruppo"))), int(kl::CLng(rs->field(u"Cod_Spesa"))),
                              rs->field(u"Allievi_Valore"), numeroOZero(rs->field(u"TotEuro"))};
    return voci;
}

// The approved amount of the public items (B).
double totalePubblico(const QString& id) {
    return numeroOZero(primoValoreONull(QStringLiteral("SELECT Sum(A.TotEuro) FROM Corsi_Spese_Approvate AS A INNER "
                                                       "JOIN Centri_di_Costo AS C ON A.Cod_Gruppo = C.Cod_Gruppo "
                                                       "WHERE C.Concorre_Fonti IS NOT NULL AND C.Concorre_Fonti <> "
                                                       "'S' AND A.IdAttivita = ") +
                                        id));
}

// The stated amounts of the rows outside the private contribution (S);
// empty amounts count 0.
double totaleNonPrivato(const QString& tabella, const QString& id) {
    double totale = 0;
    auto rs = snapshotLocale(QStringLiteral("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM ") + tabella +
                             QStringLiteral(" WHERE IdAttivita = ") + id);
    for (; !rs->eof(); rs->moveNext())
        if (!GruppoMacroPrivato(int(kl::CLng(rs->field(u"Cod_Gruppo_M")))))
            totale += numeroOZero(rs->field(u"Totale_Spesa_Euro"));
    return totale;
}

void scriviRiga(const QString& tabella, const QString& id, const Voce& riga, const kl::Variant& euro) {
    const QString lire =
        euro.isNull() ? QStringLiteral("NULL") : QString::number(rnd(kl::CDbl(euro) * kLirePerEuro, 0), 'f', 0);
    const QString valore = euro.isNull() ? QStringLiteral("NULL") : QString::number(kl::CDbl(euro), 'g', 17);
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET Totale_Spesa_Euro = ") + valore +
                     QStringLiteral(", Totale_Spesa = ") + lire + QStringLiteral(" WHERE IdAttivita = ") + id +
                     QStringLiteral(" AND Cod_Gruppo_M = ") + QString::number(riga.gruppo) +
                     QStringLiteral(" AND Cod_Spesa_M = ") + QString::number(riga.spesa),
                 kl::FailOnError);
}

const QString kImportoVuoto = QStringLiteral("L'importo del contributo privato resta vuoto.");
const QString kImportoInvariato = QStringLiteral("L'importo del contributo privato non è stato aggiornato.");

void divisoreMancante(const QString& id, const VoceApprovata& voce, const QString& motivo,
                      const QString& esito = kImportoVuoto) {
    kl::MsgBox(QStringLiteral("Il contributo privato dell'attività ") + id +
                   QStringLiteral(" non può essere calcolato per la voce %1-%2: ").arg(voce.gruppo).arg(voce.spesa) +
                   motivo + QStringLiteral("\r\n") + esito,
               kl::vbExclamation, QStringLiteral("CONTRIBUTO PRIVATO"));
}

const QString kAllieviMancanti = QStringLiteral("il numero di allievi approvato è nullo o mancante.");
const QString kPubblicoMancante = QStringLiteral("non ci sono importi pubblici approvati.");
const QString kRideterminatoMancante = QStringLiteral("il totale rideterminato pubblico non è determinato.");

bool allieviValidi(const VoceApprovata& v) { return !v.allievi.isNull() && kl::CDbl(v.allievi) != 0; }

}  // namespace

bool CalcolaContributoPrivatoConsuntivo(qint32 IdAttivita, const kl::Variant& conteggio, int allievi) {
    const QString id = QString::number(IdAttivita);
    const QString tabella = QStringLiteral("Consuntivi_Provvi");
    const std::optional<Voce> riga = rigaPrivata(tabella, id);
    const QList<VoceApprovata> voci = vociPrivate(id);
    if (!riga || voci.isEmpty() || conteggio.isNull()) return false;
    const VoceApprovata& voce = voci.first();
    const qint32 codice = kl::CLng(conteggio);
    kl::Variant x = kl::Variant::null();
    if (codice == 14) {
        if (allievi == 0) {
            x = kl::Variant(0.0);
        } else if (!allieviValidi(voce)) {
            divisoreMancante(id, voce, kAllieviMancanti);
        } else {
            x = kl::Variant(rnd(allievi / kl::CDbl(voce.allievi) * voce.totale, 2));
        }
    } else if (codice == 15) {
        // A public macro-item not stated yet gives no share.
        const int vuote = contaRighe(QStringLiteral("SELECT W.Cod_Gruppo_M FROM (Consuntivi_Provvi AS W INNER JOIN "
                                                    "CdC_Ms AS M ON (W.Cod_Gruppo_M = M.Cod_Gruppo_M) AND "
                                                    "(W.Cod_Spesa_M = M.Cod_Spesa_M)) INNER JOIN Centri_di_Costo AS "
                                                    "C ON M.Cod_Gruppo = C.Cod_Gruppo WHERE (C.Concorre_Fonti IS "
                                                    "NULL OR C.Concorre_Fonti <> 'S') AND W.Totale_Spesa_Euro IS "
                                                    "NULL AND W.IdAttivita = ") +
                                     id);
        const double b = totalePubblico(id);
        if (vuote > 0)
            x = kl::Variant(0.0);
        else if (b == 0)
            divisoreMancante(id, voce, kPubblicoMancante);
        else
            x = kl::Variant(rnd(totaleNonPrivato(tabella, id) / b * voce.totale, 2));
    } else if (codice == 99) {
        x = kl::Variant(voce.totale);
    } else {
        return false;
    }
    scriviRiga(tabella, id, *riga, x);
    return true;
}

ContributoRiconosciuto CalcolaContributoPrivatoRiconosciuto(qint32 IdAttivita, const kl::Variant& conteggio,
                                                            int allievi, const kl::Variant& rideterminatoPubblico,
                                                            bool cifForfait) {
    const QString id = QString::number(IdAttivita);
    const QString tabella = QStringLiteral("Riconosciuti_Provvi");
    ContributoRiconosciuto esito;
    const std::optional<Voce> riga = rigaPrivata(tabella, id);
    if (!riga) return esito;
    double k = 0, d = 0, r = 0, f = 0;
    const double s = totaleNonPrivato(tabella, id);
    const double b = totalePubblico(id);
    const qint32 codiceAttivita = conteggio.isNull() ? 0 : kl::CLng(conteggio);
    bool calcolabile = true;
    for (const VoceApprovata& voce : vociPrivate(id)) {
        qint32 c = voce.gruppo == 17 && (voce.spesa == 3 || voce.spesa == 4) ? 14 : codiceAttivita;
        if (c == 14 && voce.gruppo == 17 && voce.spesa == 1) {
            kl::MsgBox(QStringLiteral("Il codice conteggio del Contributo Privato per la spesa 17-1 non è corretto.\r\n"
                                      "Non può essere garantito il corretto funzionamento dell'applicativo."),
                       kl::vbInformation, QStringLiteral("Anomalia nei dati del Corso"));
            if (kl::rawCommandLine() == QLatin1String("DEBUG")) {
                kl::MsgBox(QStringLiteral("DEBUG: la spesa 17-1 viene calcolata con il codice conteggio 15."),
                           kl::vbInformation, QStringLiteral("Anomalia nei dati del Corso"));
                c = 15;
            }
        }
        if (c == 14) {
            if (!allieviValidi(voce)) {
                divisoreMancante(id, voce, kAllieviMancanti);
                calcolabile = false;
                break;
            }
            const double quota = rnd(allievi / kl::CDbl(voce.allievi) * voce.totale, 2);
            k += cifForfait ? rnd(quota / 1.2, 2) : quota;
        } else if (c == 15) {
            if (b == 0 || rideterminatoPubblico.isNull()) {
                divisoreMancante(id, voce, b == 0 ? kPubblicoMancante : kRideterminatoMancante);
                calcolabile = false;
                break;
            }
            const double v = kl::CDbl(rideterminatoPubblico);
            r += rnd(s / b * voce.totale, 2);
            d += cifForfait ? rnd(v * voce.totale / b, 0) : rnd(v / b * voce.totale, 2);
        } else if (c == 99) {
            f += cifForfait ? rnd(voce.totale / 1.2, 2) : voce.totale;
        }
    }
    if (!calcolabile) {
        scriviRiga(tabella, id, *riga, kl::Variant::null());
        esito.scritto = true;
        return esito;
    }
    esito.rideterminato = kl::Variant(d + k + f);
    bool quotaForfait = false;
    {
        ConnessioneVX7310Scope connessione(QStringLiteral("Multiutenza"));
        quotaForfait = EsisteQuotaParteForfaitCorso(IdAttivita);
    }
    const double x = quotaForfait ? rnd(k * 1.2, 2) + r + rnd(f * 1.2, 2) : r + k + f;
    scriviRiga(tabella, id, *riga, kl::Variant(x));
    esito.scritto = true;
    return esito;
}

namespace {

// How one window sums the recognised contribution of the private items.
struct RegoleRiconosciuto {
    // The trainee parameter of an item counted by trainees (code 14).
    std::function<int(const VoceApprovata&)> allievi;
    // Item 17-1 under code 14, told: the code it is then counted with.
    std::function<qint32()> anomalia171;
    // Code 15 adds nothing while a recognised public macro-item has no
    // amount; otherwise an empty amount counts 0.
    bool quindiciAttendeImporti = false;
    // An item counted by the activity's code refuses an empty code.
    bool codiceVuotoRifiutato = false;
};

const QString kCodiceMancante = QStringLiteral("il codice di conteggio del contributo privato non è indicato.");

// The recognised private row of the activity; without it the user is told
// and nothing is written.
std::optional<Voce> rigaPrivataRiconosciuta(const QString& id) {
    std::optional<Voce> riga = rigaPrivata(QStringLiteral("Riconosciuti_Provvi"), id);
    if (!riga)
        kl::MsgBox(QStringLiteral("Il contributo privato dell'attività ") + id +
                       QStringLiteral(" non può essere calcolato: tra le spese riconosciute manca la macrovoce del "
                                      "contributo privato.\r\n") +
                       kImportoInvariato,
                   kl::vbExclamation, QStringLiteral("CONTRIBUTO PRIVATO"));
    return riga;
}

// The sum over every private approved item, each rounded to cents first;
// nullopt, after the message naming the item, when a divisor or the code
// it needs is missing.
std::optional<double> sommaRiconosciuto(const QString& id, const kl::Variant& conteggio,
                                        const RegoleRiconosciuto& regole) {
    const QString tabella = QStringLiteral("Riconosciuti_Provvi");
    double totale = 0;
    for (const VoceApprovata& voce : vociPrivate(id)) {
        const bool perAllievi = voce.gruppo == 17 && (voce.spesa == 3 || voce.spesa == 4);
        if (!perAllievi && conteggio.isNull() && regole.codiceVuotoRifiutato) {
            divisoreMancante(id, voce, kCodiceMancante, kImportoInvariato);
            return std::nullopt;
        }
        qint32 c = perAllievi ? 14 : conteggio.isNull() ? 0 : kl::CLng(conteggio);
        if (c == 14 && voce.gruppo == 17 && voce.spesa == 1) c = regole.anomalia171();
        if (c == 14) {
            if (!allieviValidi(voce)) {
                divisoreMancante(id, voce, kAllieviMancanti, kImportoInvariato);
                return std::nullopt;
            }
            totale += rnd(regole.allievi(voce) / kl::CDbl(voce.allievi) * voce.totale, 2);
        } else if (c == 15) {
            // A public macro-item not recognised yet gives no share.
            if (regole.quindiciAttendeImporti &&
                contaRighe(QStringLiteral("SELECT W.Cod_Gruppo_M FROM (Riconosciuti_Provvi AS W INNER JOIN CdC_Ms "
                                          "AS M ON (W.Cod_Gruppo_M = M.Cod_Gruppo_M) AND (W.Cod_Spesa_M = "
                                          "M.Cod_Spesa_M)) INNER JOIN Centri_di_Costo AS C ON M.Cod_Gruppo = "
                                          "C.Cod_Gruppo WHERE (C.Concorre_Fonti IS NULL OR C.Concorre_Fonti <> "
                                          "'S') AND W.Totale_Spesa_Euro IS NULL AND W.IdAttivita = ") +
                           id) > 0)
                continue;
            const double a = totalePubblico(id);
            if (a == 0) {
                divisoreMancante(id, voce, kPubblicoMancante, kImportoInvariato);
                return std::nullopt;
            }
            totale += rnd(totaleNonPrivato(tabella, id) / a * voce.totale, 2);
        } else if (c == 99) {
            totale += voce.totale;
        }
    }
    return totale;
}

bool scriviRiconosciuto(const QString& id, const kl::Variant& conteggio, const RegoleRiconosciuto& regole) {
    const std::optional<Voce> riga = rigaPrivataRiconosciuta(id);
    if (!riga) return false;
    const std::optional<double> totale = sommaRiconosciuto(id, conteggio, regole);
    if (!totale) return false;
    scriviRiga(QStringLiteral("Riconosciuti_Provvi"), id, *riga, kl::Variant(*totale));
    return true;
}

}  // namespace

bool CalcolaContributoPrivatoRiconosciutoP(qint32 IdAttivita, const kl::Variant& conteggio, int allievi173,
                                           int allievi174) {
    RegoleRiconosciuto regole;
    regole.allievi = [=](const VoceApprovata& voce) {
        if (voce.gruppo != 17) return 0;
        return voce.spesa == 3 ? allievi173 : voce.spesa == 4 ? allievi174 : 0;
    };
    regole.anomalia171 = [] {
        if (kl::rawCommandLine() == QLatin1String("DEBUG")) return 15;
        kl::MsgBox(QStringLiteral("Il tipo conteggio per la spesa 17-1 non è corretto.\r\nE' possibile "
                                  "provare a riscaricare la pratica.\r\nSe il problema persiste contattare "
                                  "l'assistenza tecnica ripostando questo messaggio"),
                   kl::vbInformation, QStringLiteral("Controllo Tipo Conteggio Privato"));
        return 14;
    };
    regole.quindiciAttendeImporti = true;
    return scriviRiconosciuto(QString::number(IdAttivita), conteggio, regole);
}

bool CalcolaContributoPrivatoRiconosciutoOLD(qint32 IdAttivita, const kl::Variant& conteggio, int allievi) {
    RegoleRiconosciuto regole;
    regole.allievi = [=](const VoceApprovata&) { return allievi; };
    regole.anomalia171 = [] {
        kl::MsgBox(QStringLiteral("Il codice conteggio del Contributo Privato per la spesa 17-1 non è corretto.\r\n"
                                  "Non può essere garantito il corretto funzionamento dell'applicativo."),
                   kl::vbInformation, QStringLiteral("Anomalia nei dati del Corso"));
        if (kl::rawCommandLine() != QLatin1String("DEBUG")) return 14;
        kl::MsgBox(QStringLiteral("Sono in DEBUG lo forso a 15."), kl::vbOKOnly);
        return 15;
    };
    regole.codiceVuotoRifiutato = true;
    return scriviRiconosciuto(QString::number(IdAttivita), conteggio, regole);
}
