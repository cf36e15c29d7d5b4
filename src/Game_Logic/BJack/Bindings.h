#pragma once
// Blackjack's script surface: the session, group channel and runner, the card
// face, the message box, the sound player and the script call bridge; in
// developer builds also the test login's scene.
void registerBJackBindings();
