#pragma once

// Qt's own texts (the child windows' system menu and title-bar buttons, the standard dialogs'
// buttons) in the program's language, Russian, from Qt's translation where it is installed;
// false where it is not, and Qt's texts stay English.
bool loadQtTranslation();
