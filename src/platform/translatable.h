#pragma once

// Marks a text of the rules that the views show in the player's language, for the translation
// tools (lupdate); it stays the English text here and is translated where it is shown, under
// the given context. The same definition as Qt's, so that both may be seen together.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
