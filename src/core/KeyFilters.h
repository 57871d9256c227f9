#pragma once

// The key filters of the entry boxes. Each takes the Windows-1252 code of a
// typed character (8 Backspace, 10 line feed, 13 Enter) and returns the
// code to insert, possibly changed, or 0 to swallow the key. A refused key
// beeps and shows why (information icon, OK button).

// Digits, "," and Backspace pass; Enter is swallowed; any other key is
// refused: "Carattere non numerico", title "Campo Numerico".
int FiltraCarattereNumerico(int codice);
int FiltraCarattereNumerico2(int codice);

// As FiltraCarattereNumerico, and "." becomes ",".
int FiltraCarattereImporto(int codice);

// Digits and Backspace pass; Enter is swallowed; any other key, ","
// included, is refused as non-numeric.
int FiltraCarattereIntero(int codice);

// Every key is upper-cased (accented letters included); Enter is swallowed;
// "#" is refused: "Carattere non ammesso.", title "Campo Descrittivo".
int FiltraCarattereDescrittivo(int codice);

// Every key passes unchanged but "#" ("Carattere non ammesso.") and Enter
// ("<Invio> non ammesso."), refused with the title "Campo descrittivo".
int FiltraCarattereDescrittivoNoInvio(int codice);
// The same, the accepted key turned to upper case (accented letters too).
int FiltraCarattereDescrittivoNoInvioMaiuscolo(int codice);

// Only the characters that the reasons of an unlock request may hold pass
// (letters, digits, Italian accented small vowels, blanks, line ends and a
// few signs); any other key is refused: "Carattere non ammesso", title
// "Caratteri non digitabili.".
int FiltraCaratteriDigitabili(int codice);
