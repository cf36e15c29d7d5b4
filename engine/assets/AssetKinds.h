#pragma once
// Asset kinds: how a source file becomes a typed payload (packer, built-in
// resources) and how a payload becomes an asset (bundles, built-in resources).
//
// Source files, kind by extension:
//   .txt .bytes .lua .json .csv .xml .conf .ini  TextAsset (raw bytes)
//   .png .jpg .jpeg                     Texture (decoded with stb)
//   .texture.json {"width", "height", "format"}   Texture placeholder (size only)
//   .atlas.json  {"texture": name, "sprites": [{"name", "rect": [x,y,w,h],
//                 "pivot": [x,y], "pixelsPerUnit", "border": [l,b,r,t],
//                 "alphaTexture": name}]}   SpriteAtlas
//   .wav, .audio.json {"length", "channels", "frequency"}   AudioClip
//   .mp4 (+ optional "<file>.mp4.json" {"length", "frameRate"})   VideoClip
//   .data.json {"type": kind, "json": value | "base64": text}   DataAsset
//   .font.json {"size", "asciiAdvance", "wideAdvance", "lineHeight", "advances"}   Font
//   .tpl.json, .scene.json              Template
//   .asset.json {"type": kind, ...}     the kind registered by another module
//                                       (kept as a FixtureAsset until one is)
// Asset names are file names without those extensions.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine::assets {

struct DecodeContext {
    std::string file;  // where the payload came from, for log lines
    // Other assets of the same bundle or resource root (an atlas's texture).
    std::function<AssetPtr(std::string_view name)> resolve;
    // When set, keeps the payload's memory alive: decoders may keep views into it.
    std::shared_ptr<const void> owner;
};

using Decoder = std::function<AssetPtr(const std::string& name, std::span<const uint8_t> payload,
                                       const DecodeContext& context, std::string& error)>;

// Modules (render materials, animation clips, src/ data kinds ...) register
// their decoders by type name; a later registration replaces an earlier one.
void registerKind(const std::string& typeName, Decoder decoder);
bool hasKind(std::string_view typeName);

// Null with `error` set when the payload does not decode or the kind is unknown.
AssetPtr decode(const std::string& typeName, const std::string& name, std::span<const uint8_t> payload,
                const DecodeContext& context, std::string& error);

struct SourceKind {
    std::string typeName;
    std::string name;  // the file name without folder and kind extension
};
// The kind of a source file by its name, or none for an unknown extension and
// for sidecar files (".mp4.json", "bundle.json").
std::optional<SourceKind> kindOfFile(std::string_view fileName);

// The whole file; none when it cannot be read.
std::optional<ByteBuffer> readFile(const std::string& path);

// A video's length and frame rate from its optional "<file>.mp4.json" sidecar
// (0 and 30 without one); false with `error` for a malformed sidecar.
bool readVideoMeta(const std::string& mp4Path, double& length, double& frameRate, std::string& error);

// The type name an ".asset.json" fixture gives itself (empty when it has none).
std::string fixtureType(std::span<const uint8_t> json);

}  // namespace engine::assets
