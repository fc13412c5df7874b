import { create } from 'qrcode';

/** A QR code as one picture: the side in modules and a path over its dark modules, without a quiet zone. */
export interface QrCodePicture {
  size: number;
  path: string;
}

/** Encodes the text; fails when it does not fit into a QR code. */
export function qrCodePicture(text: string): QrCodePicture {
  const { modules } = create(text);
  const parts: string[] = [];
  for (let row = 0; row < modules.size; row++) {
    let column = 0;
    while (column < modules.size) {
      if (!modules.get(row, column)) {
        column++;
        continue;
      }
      const start = column;
      while (column < modules.size && modules.get(row, column)) column++;
      parts.push(`M${start} ${row}h${column - start}v1h-${column - start}z`);
    }
  }
  return { size: modules.size, path: parts.join('') };
}
