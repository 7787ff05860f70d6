/*
 * Turns a JSON recipe table into a RecipeBook, checking values as they are read. Load passes the
 * parsed tree to Parse, which wraps the root in a Reader and works down through ReadRecipe and
 * ReadLayer to the smaller readers. Those that take an object check its keys with Allow before
 * reading any value. A sequence leaves no trace of its own in the result: its notes become
 * ordinary layers with start times, added after the listed ones. The first problem throws, so the
 * caller gets a complete book or none.
 */
#include "tools/sfxgen/RecipeBook.h"

#include "engine/core/ContentJson.h"
#include "engine/core/FieldTraits.h"
#include "tools/sfxgen/Pitch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <spdlog/fmt/fmt.h>
#include <sstream>

namespace sfxgen {

namespace {

using nlohmann::json;

constexpr float MAX_SECONDS = 60.0f;
// Above zero on purpose: AddNote divides by a layer's start frequency and takes 0 to mean that the
// layer has no pitch.
constexpr float MIN_HZ = 1.0f;
constexpr float MAX_HZ = 20000.0f;

// Walks the JSON with the engine's field readers, keeping the JSON path of the current node so every
// error reads "file: /json/path: what" as in every other content file.
class Reader {
  public:
    Reader(const json& node, engine::FieldContext ctx) : node(node), ctx(std::move(ctx)) {}

    [[noreturn]] void Fail(const std::string& what) const { ctx.Fail(what); }

    // Catches misspelt optional keys, which would otherwise quietly leave the fallback in place.
    // The error is raised on the child, so its path ends in the offending key.
    void Allow(std::initializer_list<std::string_view> keys) const {
        if (!node.is_object()) Fail("expected an object");
        for (const auto& item : node.items())
            if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
                At(item.key()).Fail("unknown key");
    }

    bool Has(const char* key) const { return node.contains(key); }
    // Callers make sure the key exists first; a missing one would raise nlohmann's own exception,
    // without the file and path.
    Reader At(const std::string& key) const { return {node.at(key), Child(key)}; }
    Reader At(std::size_t i) const { return {node.at(i), Child(std::to_string(i))}; }
    bool IsArray() const { return node.is_array(); }

    std::size_t ArraySize() const {
        if (!node.is_array()) Fail("expected a list");
        return node.size();
    }

    float Number(float min, float max) const {
        const float v = engine::field::Number(engine::JsonDocument::FromTree(node).root(), ctx);
        if (v < min || v > max) Fail(fmt::format("must be between {} and {}", min, max));
        return v;
    }
    // The range applies only to a value that is present. The fallback is returned as it is and may
    // lie outside, as the echo delay's 0 does below its minimum of 0.001.
    float Number(const char* key, float fallback, float min, float max) const {
        return Has(key) ? At(key).Number(min, max) : fallback;
    }

    std::string String() const {
        std::string text;
        engine::field::ReadTree<std::string>(text, node, ctx);
        return text;
    }

    bool Bool(const char* key, bool fallback) const {
        if (!Has(key)) return fallback;
        bool value = fallback;
        engine::FieldContext at = Child(key);
        engine::field::ReadTree<bool>(value, node.at(key), at);
        return value;
    }

  private:
    // Works on a copy, so siblings do not see each other's keys: "0" under "/clips" gives
    // "/clips/0" and leaves the parent at "/clips".
    engine::FieldContext Child(const std::string& key) const {
        engine::FieldContext child = ctx;
        child.path += "/" + key;
        return child;
    }

    // Borrowed, not copied: the tree must outlive every Reader made from it.
    const json& node;
    mutable engine::FieldContext ctx;
};

Waveform ReadWave(const Reader& r) {
    const std::string name = r.String();
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "noise") return Waveform::Noise;
    // Fail does not return, so no value has to follow it.
    r.Fail("unknown waveform '" + name + "' (sine, square, saw, triangle, noise)");
}

FilterType ReadFilterType(const Reader& r) {
    const std::string name = r.String();
    if (name == "lowpass") return FilterType::LowPass;
    if (name == "highpass") return FilterType::HighPass;
    if (name == "bandpass") return FilterType::BandPass;
    r.Fail("unknown filter '" + name + "' (lowpass, highpass, bandpass)");
}

// True for "exp" and also when the key is absent.
bool ReadCurve(const Reader& r, const char* key) {
    if (!r.Has(key)) return true;
    const std::string curve = r.At(key).String();
    if (curve != "exp" && curve != "linear") r.At(key).Fail("expected \"exp\" or \"linear\"");
    return curve == "exp";
}

// A number holds still; [from, to] glides over `timeKey` seconds (default: the whole layer).
Sweep ReadSweep(const Reader& r, const char* key, float fallback, const char* curveKey, const char* timeKey) {
    if (!r.Has(key)) return Sweep(fallback);
    const Reader v = r.At(key);
    // A plain number returns here, before the curve and time keys are looked at; they matter only
    // to a [from, to] pair.
    if (!v.IsArray()) return Sweep(v.Number(MIN_HZ, MAX_HZ));
    if (v.ArraySize() != 2) v.Fail("expected a number or [from, to]");
    return Sweep(v.At(std::size_t{0}).Number(MIN_HZ, MAX_HZ), v.At(std::size_t{1}).Number(MIN_HZ, MAX_HZ),
                 ReadCurve(r, curveKey), r.Number(timeKey, 0.0f, 0.0f, MAX_SECONDS));
}

// Absent keys keep the defaults of Envelope::Shape. Times are not compared with the layer's length
// here; the Envelope constructor shortens a release that is longer than its note.
Envelope::Shape ReadEnvelope(const Reader& r) {
    r.Allow({"attack", "decay", "sustain", "release"});
    Envelope::Shape s;
    s.attack = r.Number("attack", s.attack, 0.0f, MAX_SECONDS);
    s.decay = r.Number("decay", s.decay, 0.0f, MAX_SECONDS);
    s.sustain = r.Number("sustain", s.sustain, 0.0f, 1.0f);
    s.release = r.Number("release", s.release, 0.0f, MAX_SECONDS);
    return s;
}

void ReadFilter(const Reader& r, Recipe::Layer& layer) {
    r.Allow({"type", "cutoff", "curve", "sweepTime", "q"});
    // Required, because without a type the layer would stay at FilterType::None and its cutoff and
    // q would do nothing.
    if (!r.Has("type")) r.Fail("missing \"type\"");
    layer.filter = ReadFilterType(r.At("type"));
    layer.cutoff = ReadSweep(r, "cutoff", 1000.0f, "curve", "sweepTime");
    layer.q = r.Number("q", layer.q, 0.1f, 30.0f);
}

Recipe::Layer ReadLayer(const Reader& r) {
    r.Allow({"wave", "duty", "freq", "slide", "slideTime", "vibrato", "arp", "arpStep", "start", "length",
             "env", "volume", "filter"});
    Recipe::Layer layer;
    if (!r.Has("wave")) r.Fail("missing \"wave\"");
    layer.wave = ReadWave(r.At("wave"));
    layer.duty = r.Number("duty", layer.duty, 0.05f, 0.95f);
    // Noise without a "freq" gets 0, which the oscillator plays as white noise; the other
    // waveforms fall back to 440 Hz.
    layer.freq = ReadSweep(r, "freq", layer.wave == Waveform::Noise ? 0.0f : 440.0f, "slide", "slideTime");
    if (r.Has("vibrato")) {
        const Reader v = r.At("vibrato");
        v.Allow({"rate", "depth"});
        layer.vibratoRate = v.Number("rate", 0.0f, 0.0f, 100.0f);
        layer.vibratoDepth = v.Number("depth", 0.0f, 0.0f, 24.0f);
    }
    if (r.Has("arp")) {
        const Reader a = r.At("arp");
        // ArraySize also checks the type, so a bare number fails with "expected a list" before any
        // element is read.
        for (std::size_t i = 0; i < a.ArraySize(); ++i)
            layer.arp.push_back(a.At(i).Number(-48.0f, 48.0f));
    }
    // The lower bound keeps the renderer's division by arpStep away from zero.
    layer.arpStep = r.Number("arpStep", layer.arpStep, 0.005f, MAX_SECONDS);
    layer.start = r.Number("start", 0.0f, 0.0f, MAX_SECONDS);
    layer.length = r.Number("length", layer.length, 0.001f, MAX_SECONDS);
    if (r.Has("env")) layer.envelope = ReadEnvelope(r.At("env"));
    layer.volume = r.Number("volume", layer.volume, 0.0f, 4.0f);
    if (r.Has("filter")) ReadFilter(r.At("filter"), layer);
    return layer;
}

// One note token: "C4", "x" (the layer's own pitch) or "." (rest); ":n" holds it for n steps.
void AddNote(const Reader& track, const std::string& token, const Recipe::Layer& base, float startTime,
             float stepSeconds, std::vector<Recipe::Layer>& out) {
    // A rest needs no work, since start times come from a token's index. Only a lone dot counts:
    // ".:4" goes on and fails below, so a longer rest is written as several dots.
    if (token == ".") return;
    const std::size_t colon = token.find(':');
    // Without a colon find returns npos, and substr then takes the whole token.
    const std::string note = token.substr(0, colon);
    Recipe::Layer layer = base;
    // The layer's own start is kept as an offset: 0.02 in a note at 0.5 s makes it begin at 0.52
    // s.
    layer.start += startTime;
    if (colon != std::string::npos) {
        const std::string steps = token.substr(colon + 1);
        if (steps.empty() || steps.find_first_not_of("0123456789") != std::string::npos)
            track.Fail("bad hold in note '" + token + "'");
        // A hold replaces the layer's length but does not push later notes back. With steps of
        // 0.125 s, "C4:4" sounds for 0.5 s while the next token still starts 0.125 s after it.
        layer.length = stepSeconds * static_cast<float>(std::stoi(steps));
    }
    if (note != "x") {
        if (base.freq.Start() <= 0.0f) track.Fail("a layer that plays notes needs a \"freq\"");
        const auto freq = Pitch::FromName(note);
        if (!freq) track.Fail("bad note '" + token + "'");
        // The ratio is taken from the sweep's start, so that is the point tuned to the note: a
        // layer starting at 440 Hz that plays A5 is scaled by 880 / 440 = 2.
        layer.freq = base.freq.Scaled(*freq / base.freq.Start());
    }
    out.push_back(layer);
}

void ReadSequence(const Reader& r, Recipe& recipe) {
    r.Allow({"bpm", "stepBeats", "tracks"});
    const float bpm = r.Number("bpm", 120.0f, 20.0f, 400.0f);
    // With the defaults a beat lasts 0.5 s and a step a quarter of it, 0.125 s.
    const float stepSeconds = 60.0f / bpm * r.Number("stepBeats", 0.25f, 0.01f, 16.0f);
    if (!r.Has("tracks")) r.Fail("missing \"tracks\"");
    const Reader tracks = r.At("tracks");
    for (std::size_t t = 0; t < tracks.ArraySize(); ++t) {
        const Reader track = tracks.At(t);
        track.Allow({"layer", "notes", "repeat"});
        if (!track.Has("layer") || !track.Has("notes")) track.Fail("needs \"layer\" and \"notes\"");
        const Recipe::Layer base = ReadLayer(track.At("layer"));
        // Fractions are cut off, so 2.9 plays the notes twice.
        const int repeat = static_cast<int>(track.Number("repeat", 1.0f, 1.0f, 64.0f));
        std::vector<std::string> tokens;
        std::istringstream notes(track.At("notes").String());
        for (std::string token; notes >> token;)
            tokens.push_back(token);
        for (int pass = 0; pass < repeat; ++pass)
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                // Computed from the step index instead of summed up, so rounding does not build up
                // over a long track. With 8 tokens, token 2 of pass 1 is step 10, at 1.25 s by
                // default.
                const float start = stepSeconds * static_cast<float>(pass * tokens.size() + i);
                AddNote(track.At("notes"), tokens[i], base, start, stepSeconds, recipe.layers);
            }
    }
}

// Clip names become file names: keep them to plain snake_case so no recipe can write elsewhere.
bool IsSafeName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && name.front() != '_' &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
}

// Takes the latest end, whichever layer has it: ends at 0.3 and 0.2 give 0.3. Echo repeats are not
// counted, so a clip that should ring out needs its own "duration".
float LastLayerEnd(const Recipe& recipe) {
    float end = 0.0f;
    for (const auto& layer : recipe.layers)
        end = std::max(end, layer.start + layer.length);
    return end;
}

Recipe ReadRecipe(const Reader& r) {
    r.Allow({"name", "duration", "loop", "peak", "echo", "layers", "sequence"});
    Recipe recipe;
    if (!r.Has("name")) r.Fail("missing \"name\"");
    recipe.name = r.At("name").String();
    if (!IsSafeName(recipe.name)) r.At("name").Fail("clip names are snake_case letters and digits");
    recipe.loop = r.Bool("loop", false);
    recipe.peak = r.Number("peak", recipe.peak, 0.05f, 0.95f);
    if (r.Has("echo")) {
        const Reader e = r.At("echo");
        e.Allow({"delay", "feedback"});
        recipe.echoDelay = e.Number("delay", 0.0f, 0.001f, 5.0f);
        // Must stay below 1, because the renderer adds repeats until their gain drops to 0.001 and
        // a looping clip has no other stop. At 0.9 that takes 65 repeats.
        recipe.echoFeedback = e.Number("feedback", 0.0f, 0.0f, 0.9f);
    }
    if (r.Has("layers")) {
        const Reader layers = r.At("layers");
        for (std::size_t i = 0; i < layers.ArraySize(); ++i)
            recipe.layers.push_back(ReadLayer(layers.At(i)));
    }
    // Comes before the empty check, the default duration and the seeds, which all depend on the
    // layers it adds.
    if (r.Has("sequence")) ReadSequence(r.At("sequence"), recipe);
    if (recipe.layers.empty()) r.Fail("a clip needs \"layers\" or a \"sequence\"");
    recipe.duration = r.Number("duration", LastLayerEnd(recipe), 0.01f, MAX_SECONDS);
    // Every layer is a seed of its own, fixed by name and position, so builds are repeatable.
    const auto base = static_cast<std::uint32_t>(std::hash<std::string>{}(recipe.name));
    // Position counts from 1, as a factor of 0 would leave the first layer with the bare name
    // hash. Renaming a clip or inserting a layer ahead of others therefore changes how their noise
    // sounds.
    for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        recipe.layers[i].seed = base ^ static_cast<std::uint32_t>((i + 1) * 2654435761u);
    return recipe;
}

} // namespace

RecipeBook RecipeBook::Load(const std::string& path) {
    return Parse(engine::ContentJson::Load(path), path);
}

// The file name only labels errors; nothing is opened here, so a tree made in memory can be parsed
// too.
RecipeBook RecipeBook::Parse(const json& root, const std::string& fileName) {
    engine::FieldContext ctx;
    ctx.file = fileName;
    const Reader r(root, ctx);
    r.Allow({"sampleRate", "clips"});
    RecipeBook book;
    book.sampleRate = r.Number("sampleRate", book.sampleRate, 22050.0f, 44100.0f);
    // The range above lets values in between through, so the two allowed rates are checked
    // exactly. An absent key leaves the default 44100 and passes, which means At finds the key
    // whenever this fails.
    if (book.sampleRate != 22050.0f && book.sampleRate != 44100.0f)
        r.At("sampleRate").Fail("use 22050 or 44100");
    if (!r.Has("clips")) r.Fail("missing \"clips\"");
    const Reader clips = r.At("clips");
    std::set<std::string> names;
    for (std::size_t i = 0; i < clips.ArraySize(); ++i) {
        Recipe recipe = ReadRecipe(clips.At(i));
        // Names become file names, so two clips sharing one would claim the same file. The error
        // points at the later clip, after its own fields have been read and checked.
        if (!names.insert(recipe.name).second) clips.At(i).Fail("duplicate clip '" + recipe.name + "'");
        book.recipes.push_back(std::move(recipe));
    }
    return book;
}

} // namespace sfxgen
