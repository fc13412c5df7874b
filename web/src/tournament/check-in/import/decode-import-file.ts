import { analyse } from 'chardet';

/** The detector reads no more than this of a file's beginning. */
export const DETECTOR_SAMPLE_BYTES = 64 * 1024;
const MIN_CONFIDENCE = 20;

function decoderFor(label: string, fatal = false): TextDecoder | undefined {
  try {
    return new TextDecoder(label, { fatal });
  } catch {
    return undefined; // a label the decoder does not know
  }
}

// UTF-16 without a byte-order mark: text of Latin letters leaves every second byte 0, which UTF-8 accepts as NULs.
function utf16WithoutBom(sample: Uint8Array): 'utf-16le' | 'utf-16be' | undefined {
  if (sample.length < 2 || sample.length % 2 !== 0) return undefined;
  let evenZero = true;
  let oddZero = true;
  for (let at = 0; at < sample.length && (evenZero || oddZero); at += 2) {
    if (sample[at] !== 0) evenZero = false;
    if (sample[at + 1] !== 0) oddZero = false;
  }
  if (evenZero === oddZero) return undefined;
  return oddZero ? 'utf-16le' : 'utf-16be';
}

function utf16Encoding(bytes: Uint8Array): 'utf-16le' | 'utf-16be' | undefined {
  if (bytes[0] === 0xff && bytes[1] === 0xfe) return 'utf-16le';
  if (bytes[0] === 0xfe && bytes[1] === 0xff) return 'utf-16be';
  return utf16WithoutBom(bytes.subarray(0, DETECTOR_SAMPLE_BYTES));
}

function strictUtf8(bytes: Uint8Array): string | undefined {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return undefined;
  }
}

function detected(bytes: Uint8Array): string | undefined {
  for (const { name, confidence } of analyse(bytes.subarray(0, DETECTOR_SAMPLE_BYTES))) {
    if (confidence < MIN_CONFIDENCE) continue;
    const decoder = decoderFor(name);
    if (decoder) return decoder.decode(bytes);
  }
  return undefined;
}

/** The text of an import file: UTF-16 by its mark or its zeros, strict UTF-8, the detector's guess, windows-1252. */
export function decodeImportFile(bytes: Uint8Array): string {
  const utf16 = utf16Encoding(bytes);
  if (utf16) return new TextDecoder(utf16).decode(bytes);
  return strictUtf8(bytes) ?? detected(bytes) ?? new TextDecoder('windows-1252').decode(bytes);
}
