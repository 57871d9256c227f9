#pragma once

#include <QString>

class AttesaScarico;
class ContestoCaricamentoRend;

// The first loaders of a transmitted consuntivo into KL5500.mdb, on the
// record-loader frame (R140RecordLoader.h): each line trimmed and split, a
// failure "label - number - description" in ErroreCaricamento, "RESUME" in
// the "DEBUG" run mode, the wait panel left showing "Controllo dati in
// corso..." after at least one record. Each is one transaction: on false
// nothing was written. Activities are those of the working-context dossier
// (AttivitaPraticaR140): a line naming any other refuses the whole file.

// R140_SEDE_RENDICONTO.txt, its first line only, into the dossier's row of
// `tabella` (Rendiconti, found by GrupOpe, Operatore, AnnGest and
// NumPratica of the working context): the seats' municipality, postcode,
// address, contact (fields 6-8, 11; 13-15, 18), the telephones and faxes
// joined with their prefixes (9+10, 16+17, 45+46, 48+49) and the prefix
// columns emptied, AmmCoincide (field 12 "S", exactly), the bank account
// (19-23), the e-mails (47, 50), DataRichiestaRevisore (57); the advances
// 0, the activity report replaced by the notice that it can no longer be
// compiled, ConsuntivoStampato and ConsuntivoTrasmesso "S". An empty or
// missing file, or a dossier without its row, is false. Its label is
// "CaricaConsuntiviR140", as the consuntivo loader's.
bool CaricaSedeRendicontoR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                              AttesaScarico* attesa = nullptr);

// Each field is read by its kind's reader before anything of its line is
// written: a field refused fails the file with "label - 13 - " and the line
// naming the field, its file and the service SCARICAR140CONSUNTIVO.

// R140_CORSI.txt into `tabella` (Corsi), the row of field 2: a suppressed
// activity only gets Rendicontato "N"; another gets RendOre, RendOreTeoria,
// RendOrePratica, RendOreStage from fields 5 to 8, whole hours from 0 to
// the Long range, RendAllM and RendAllF from fields 9 and 10, whole numbers
// of trainees from 0 to 32,767 (an empty field is 0), RendVA their sum.
// Label "CaricaCorsiR140".
bool CaricaCorsiR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                     AttesaScarico* attesa = nullptr);

// R140_CONSUNTIVI.txt into `tabella` (Consuntivi), the row of the activity
// (field 2) and macro-item (fields 3 and 4, whole numbers from 0 to 255),
// added when missing: IdCorsoPrincipale from the local Corsi (0 when Null;
// field 5 is not read), Totale_Spesa_Euro field 8 (an amount of the files'
// forms, never negative, in the currency range; empty fails), Totale_Spesa
// its lire (x 1936.27, whole lire, halves to even), NumAllievi field 7, a
// whole number from 0 to 32,767 (empty is 0). Label "CaricaConsuntiviR140".
bool CaricaConsuntiviR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                          AttesaScarico* attesa = nullptr);
