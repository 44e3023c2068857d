/*
 * Decides whether a sound file's bytes can be played and answers with the reason when they cannot.
 * soundFileProblem picks the WAV or the Ogg check by extension. The Ogg check hands the whole file
 * to libogg, follows the first stream page by page and packet by packet, and stops at the first
 * fault; the libraries' states live in a VorbisDecode, which frees them on every return. The tests
 * after the loop need its totals: bytes in pages, packets, and whether the end page came.
 */
#include "SoundFileCheck.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <cstring>
#include <memory>

#include "platform/MediaHeaders.h"

namespace tavik {

namespace {

// libogg's and libvorbis's states, cleared however the decode ends.
struct VorbisDecode {
    ogg_sync_state sync;
    ogg_stream_state stream;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    // stream is raw memory until ogg_stream_init has run; this tells the destructor whether there
    // is anything to clear.
    bool streamStarted = false;
    // Set only once both dsp and block are ready, so neither is cleared unless both were set up.
    bool synthesisStarted = false;

    VorbisDecode() {
        ogg_sync_init(&sync);
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisDecode() {
        // The block and the dsp state go first, since they lean on info, which has to outlive
        // them.
        if (synthesisStarted) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        if (streamStarted) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    // The library states own heap memory through plain pointers, so a copy would free it twice.
    VorbisDecode(const VorbisDecode&) = delete;
    VorbisDecode& operator=(const VorbisDecode&) = delete;
};

std::string oggProblem(std::string_view bytes) {
    if (bytes.substr(0, 4) != "OggS") return "not an Ogg stream (no \"OggS\" page at its start)";
    if (!readOggInfoFromBytes(bytes)) return "an Ogg stream whose first header the game cannot read";
    auto decode = std::make_unique<VorbisDecode>();
    // The buffer belongs to libogg. All bytes go in at once, so when ogg_sync_pageout later
    // answers 0 there is no further whole page in the file, rather than a need for more input.
    char* buffer = ogg_sync_buffer(&decode->sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&decode->sync, static_cast<long>(bytes.size()));

    bool opus = false; // the first packet tells
    int packets = 0;
    bool ended = false;
    std::size_t inPages = 0;
    ogg_page page;
    int got = 0;
    while ((got = ogg_sync_pageout(&decode->sync, &page)) != 0) {
        // A negative result means libogg had to skip bytes to find the next page.
        if (got < 0) return "an Ogg stream with bytes between its pages that are no page";
        // Added before the serial number is compared, so pages of other streams count too and the
        // sum can be held against the file's size.
        inPages += static_cast<std::size_t>(page.header_len + page.body_len);
        if (!decode->streamStarted) {
            // The first page decides which stream is followed.
            ogg_stream_init(&decode->stream, ogg_page_serialno(&page));
            decode->streamStarted = true;
        }
        if (ogg_page_serialno(&page) != decode->stream.serialno) continue; // another stream: not played
        if (ogg_stream_pagein(&decode->stream, &page) != 0)
            return "an Ogg page that does not belong in its stream";
        // Stays true once seen, whatever pages follow.
        ended = ended || ogg_page_eos(&page);
        ogg_packet packet;
        while ((got = ogg_stream_packetout(&decode->stream, &packet)) != 0) {
            // Negative when the page numbers show a hole in the stream.
            if (got < 0) return "an Ogg stream with a gap (a page is missing)";
            ++packets;
            const std::string_view data(reinterpret_cast<const char*>(packet.packet),
                                        static_cast<std::size_t>(packet.bytes));
            // Decided once, on the first packet; the later ones follow the same branch.
            if (packets == 1) opus = data.starts_with("OpusHead");
            if (opus) {
                if (packets == 2 && !data.starts_with("OpusTags"))
                    return "an Opus stream without its comment header";
                if (packets == 3 && data.empty()) return "an Opus stream whose first sound packet is empty";
                // Opus packets are looked at but not decoded, so they must not reach the Vorbis
                // calls below.
                continue;
            }
            // Vorbis begins with three header packets in a fixed order, and a decoder can be set
            // up only after the third.
            if (packets <= 3) {
                if (vorbis_synthesis_headerin(&decode->info, &decode->comment, &packet) != 0)
                    return "Vorbis header " + std::to_string(packets) + " of 3 does not decode";
                if (packets == 3) {
                    if (vorbis_synthesis_init(&decode->dsp, &decode->info) != 0 ||
                        vorbis_block_init(&decode->dsp, &decode->block) != 0)
                        return "the Vorbis headers do not set up a decoder";
                    decode->synthesisStarted = true;
                }
            } else if (packets == 4) {
                // Only this packet is decoded; the ones after it are just counted.
                if (vorbis_synthesis(&decode->block, &packet) != 0 ||
                    vorbis_synthesis_blockin(&decode->dsp, &decode->block) != 0)
                    return "the first sound packet does not decode";
            }
        }
    }
    const std::string kept = " (" + std::to_string(inPages) + " of its " + std::to_string(bytes.size()) +
                             " bytes are whole pages)";
    // Leftover bytes count as a broken page only when the end page was not seen: 9600 of 10000
    // bytes in whole pages and no end page is a cut file. It is tested before the packet counts
    // because it names the cause more closely.
    if (inPages < bytes.size() && !ended)
        return "an Ogg stream cut short: a page is broken off at its end" + kept;
    if (packets < 3) return "an Ogg stream cut short in its headers (" + std::to_string(packets) + " of 3)";
    if (packets < 4) return "an Ogg stream with no sound after its headers";
    if (!ended) return "an Ogg stream cut short: no end-of-stream page";
    return {};
}

std::string wavProblem(std::string_view bytes) {
    auto info = readWavInfoFromBytes(bytes);
    if (!info)
        return "not a WAV the game reads (a RIFF WAVE file with a format of one channel or more and a sample "
               "rate, "
               "then its data)";
    // Tested before the length, so a file that breaks off is told as cut short even if no sound is
    // left.
    if (info->cutShort) return "a WAV cut short (its sound data runs past the end of the file)";
    if (info->length <= 0) return "a WAV without sound data";
    return {};
}

} // namespace

std::string soundFileProblem(std::string_view extension, std::string_view bytes) {
    // Answered here so that an empty file gets the same message for both formats.
    if (bytes.empty()) return "an empty sound file";
    // Everything but the exact text ".wav" is taken as Ogg, so the caller has to pass the
    // extension in lower case and with its dot.
    return extension == ".wav" ? wavProblem(bytes) : oggProblem(bytes);
}

} // namespace tavik
