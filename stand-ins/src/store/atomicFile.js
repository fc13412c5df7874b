// Files replaced in one step: a crash leaves either the old or the new content, never a torn file.
import fs from 'node:fs/promises';
import path from 'node:path';
import crypto from 'node:crypto';

export function writeJsonAtomic(file, value, mode = 0o600) {
  return writeFileAtomic(file, JSON.stringify(value), mode);
}

export async function writeFileAtomic(file, content, mode = 0o600) {
  const temporary = `${file}.${process.pid}.${crypto.randomBytes(6).toString('hex')}.tmp`;
  const handle = await fs.open(temporary, 'w', mode);
  try {
    await handle.writeFile(content);
    await handle.sync();
  } finally {
    await handle.close();
  }
  try {
    await fs.rename(temporary, file);
  } catch (error) {
    await fs.rm(temporary, { force: true });
    throw error;
  }
  const folder = await fs.open(path.dirname(file), 'r');
  try {
    await folder.sync();
  } finally {
    await folder.close();
  }
}

export async function readJsonOrNull(file) {
  try {
    return JSON.parse(await fs.readFile(file, 'utf8'));
  } catch (error) {
    if (error.code === 'ENOENT') return null;
    throw error;
  }
}
