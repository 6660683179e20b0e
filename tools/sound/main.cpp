// sound-render: makes a WAV file from a sound recipe.
//   sound-render RECIPE.sound.json OUT.wav
#include <cstdio>
#include <string>

#include "sound/SoundRecipe.h"
#include "sound/SoundRender.h"

// Exits with 2 on wrong usage, 1 when loading or writing fails and 0 on success. The output is
// opened only after the recipe has loaded and rendered, so a bad recipe leaves an existing WAV
// untouched.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound-render RECIPE.sound.json OUT.wav\n");
        return 2;
    }
    std::string error;
    auto recipe = sound::LoadRecipe(argv[1], error);
    if (!recipe) {
        std::fprintf(stderr, "sound-render: %s\n", error.c_str());
        return 1;
    }
    sound::SampleBuffer buffer = sound::Render(*recipe);
    if (!sound::WriteWav(argv[2], buffer.Channels, buffer.SampleRate, sound::ToPcm16(buffer), error)) {
        std::fprintf(stderr, "sound-render: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
