#pragma once

#include <QString>

// Repair of the split of an activity's hours into theory, practice and stage,
// for the consuntivo (RendOre: RendOreTeoria, RendOrePratica, RendOreStage)
// and the riconosciuto (RiconOre: RiconOreTeoria, RiconOrePratica,
// RiconOreStage), on dossiers whose directive does not use the M layout. A
// split is incomplete when its three parts do not add up to the total, or are
// all Null; one with only some parts Null is not.

// Decentrato of the working-context directive (g_CodDiret, g_AnnGest) as
// text ("" when Null). A missing Direttiva row is an error (3021).
QString LeggiDecentratoDirettiva();

// True when the M layout applies or no activity of g_NumPratica has an
// incomplete consuntivo (riconosciuto) split. Errors reach the caller.
bool OreConsuntivoSuddivise();
bool OreRiconosciutoSuddivise();

// Puts all the hours of the activities of the dossier whose consuntivo
// (riconosciuto) split is incomplete on theory, with 0 practice and stage.
// True when done; False on an error, which changes nothing.
bool CorreggiOreConsuntivo(const QString& NumPratica);
bool CorreggiOreRiconosciuto(const QString& NumPratica);

// At every start and when a dossier is confirmed in the working-context
// window, with g_NumPratica: when the final report of the dossier was not
// transmitted, repairs an incomplete consuntivo split (announced unless the
// consuntivo is already printed) and an incomplete riconosciuto split
// (always announced), each announcement once per section, before its
// repair; a repair that fails is reported. Errors of the detection reach the
// caller.
void CorreggiOreTeoriaPraticaStage(const QString& NumPratica);
