#pragma once

// The application as the panel's windows need it, for the program and its view tests alike: the
// controls' font (DejaVu Sans, which shows Cyrillic and Latin), Qt's own texts in the program's
// language, and the panel's style. Call it once the QApplication is made.
void setUpApplication();

