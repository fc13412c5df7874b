// The configuration travels whole to every display and into the user's database: images stay small.
export const LARGEST_IMAGE_BYTES = 5 * 1024 * 1024;

export type UploadRefusal = 'DISPLAY-MEDIA-NOT_AN_IMAGE' | 'DISPLAY-MEDIA-TOO_LARGE';

/** Why a chosen file is not taken into the media library (a translation key), or undefined when it is. */
export function uploadRefusal(file: Pick<File, 'type' | 'size'>): UploadRefusal | undefined {
  if (!file.type.startsWith('image/')) return 'DISPLAY-MEDIA-NOT_AN_IMAGE';
  if (file.size > LARGEST_IMAGE_BYTES) return 'DISPLAY-MEDIA-TOO_LARGE';
  return undefined;
}
