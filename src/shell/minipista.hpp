// The free clue that opens a single-player round: the first sentence of the word's definition.
#pragma once

namespace shell {

struct App;

// Call it just before the deal. A second later it shows the dealt word's clue, if a word was dealt.
void muestraMiniPista(App& app);

}  // namespace shell
