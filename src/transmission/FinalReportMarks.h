#pragma once

#include <QString>

// The marks of a final report transmitted, written after the upload of the
// file concerned and before its central registration. Each runs in one
// transaction of its database: it is set whole or not at all.

// KL5500.mdb: RendicontoTrasmesso True in Corsi for the working dossier's
// rows (GrupOpe, Operatore, AnnGest, CodDiret, NumPratica, NumDetermina),
// then DataStampa = g_DataDichiarazione in its Rendiconti rows (GrupOpe,
// Operatore, AnnGest, NumPratica). True when marked; an error of the
// database leaves both tables as they were, is told ("number -
// description") and gives False.
bool SegnaRendicontoTrasmesso();

// KL5500.mdb: ConsuntivoTrasmesso "S" in every Rendiconti row of
// g_NumPratica. True when marked; an error is told as above and gives
// False, nothing marked.
bool SegnaConsuntivoTrasmesso();

// The receipts database, opened exclusively through g_dbVX7310 and closed
// again: TXconR1 True in GiustifCorsi for every quote share of an activity
// of g_NumPratica (that database's own Corsi). True when marked; on any
// error "number - description" (no title of its own), the database
// released and False, no share marked.
bool SegnaGiustificativiTrasmessiR1();

// The R/1 print date recorded for the working dossier (DataStampa of its
// Rendiconti row: GrupOpe, Operatore, AnnGest, NumPratica); empty when
// there is no row or no date.
QString LeggiDataStampaRendiconto();
