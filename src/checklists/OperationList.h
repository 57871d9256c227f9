#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The operations of the check-list window and the items of the one chosen.

struct OperazioneElencata {
    qint32 idOperazione = 0;
    QString denominazione;
};

// The operations of the current dossier's activities not suppressed that
// have a check list of period "R", once each, in ascending order.
QList<OperazioneElencata> OperazioniDellaPratica();

// The list's entry: "<number> - <name>".
QString VoceElencoOperazioni(const OperazioneElencata& operazione);
// The operation of an entry: the text before its first "-", trimmed, as a
// whole number (0 when it is none).
qint32 OperazioneDellaVoce(const QString& voce);

// Why the list is empty: interventions only ("Gestione non prevista") or no
// operation downloaded ("Corsi rendicontati").
void MostraNessunaOperazione();

// Some item of the operation and period is stored.
bool EsistonoVociCheckList(qint32 idOperazione, const QString& periodo);

// The grid's columns 1 to 14 (the item's columns of OperazioneCheckList),
// their captions and their widths in twips (0: hidden); column 0 is the
// hidden selector.
const QStringList& ColonneGrigliaVoci();
const QStringList& IntestazioniGrigliaVoci();
const QList<int>& LarghezzeGrigliaVoci();
// The column of each field.
enum ColonnaVoce {
    ColPosizione = 1,
    ColIndice = 2,
    ColIndicatore = 3,
    ColDescrizione = 4,
    ColBloccante = 5,
    ColDataCreazione = 6,
    ColVerifica = 7,
    ColEsito = 8,
    ColMotivazione = 9,
    ColRaccomandazioni = 10,
    ColStampata = 11,
    ColDataStampa = 12,
    ColCompleta = 13,
    ColSchedaCompleta = 14,
};

// The items of the operation's list of period "R" by position, each as the
// texts of columns 0 to 14 (column 0 empty; dates "dd/mm/yyyy").
QList<QStringList> VociDellaScheda(qint32 idOperazione);
