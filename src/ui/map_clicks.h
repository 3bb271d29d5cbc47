#pragma once
// Clicks on the main map, the status panel, the army markers and the history picture.

class TForm1;
// Attaches the click handlers to the form's images. Least form: nothing is attached.
void AttachMapClicks(TForm1& form);
