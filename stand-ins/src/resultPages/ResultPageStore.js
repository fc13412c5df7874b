// The result pages, one per user and sport, with unique slugs per sport, kept in one JSON file; their header
// images are files of their own, named by random ids. An image file is written before the page names it and
// removed only after the page no longer does.
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import path from 'node:path';
import { JsonStateFile } from '../store/JsonStateFile.js';
import { writeFileAtomic } from '../store/atomicFile.js';
import { HttpError } from '../http/HttpError.js';

const IMAGE_ID = /^[0-9a-f]{32}$/;

export class ResultPageStore {
  #file;
  #imageFolder;

  constructor(dataDir) {
    this.#file = new JsonStateFile(path.join(dataDir, 'result-pages.json'), { pages: {} });
    this.#imageFolder = path.join(dataDir, 'result-page-images');
  }

  async load() {
    await fs.mkdir(this.#imageFolder, { recursive: true, mode: 0o700 });
    await this.#file.load((stored) => (stored && typeof stored.pages === 'object' ? stored : null));
  }

  forUser(sport, userId) {
    return Object.values(this.#file.state.pages).find((page) => page.sport === sport && page.userId === userId) ?? null;
  }

  bySlug(sport, slug) {
    return Object.values(this.#file.state.pages).find((page) => page.sport === sport && page.slug === slug) ?? null;
  }

  // Whether the user has a page under this slug, in any sport.
  ownedBy(userId, slug) {
    return Object.values(this.#file.state.pages).some((page) => page.userId === userId && page.slug === slug);
  }

  create(sport, userId, slug, name) {
    return this.#file.mutate((state) => {
      const pages = Object.values(state.pages);
      if (pages.some((page) => page.sport === sport && page.userId === userId)) throw new HttpError(409, 'This user already has a result page');
      if (pages.some((page) => page.sport === sport && page.slug === slug)) throw new HttpError(409, `The slug ${slug} is taken`);
      const now = new Date().toISOString();
      const page = { _id: crypto.randomBytes(12).toString('hex'), sport, userId, slug, name, themes: {}, createdAt: now, updatedAt: now };
      state.pages[page._id] = page;
      return page;
    });
  }

  rename(sport, userId, name) {
    return this.#change(sport, userId, (page) => {
      page.name = name;
    });
  }

  async setImage(sport, userId, themeId, bytes, type) {
    const id = crypto.randomBytes(16).toString('hex');
    await writeFileAtomic(this.#imagePath(id), bytes);
    let previous;
    try {
      const page = await this.#change(sport, userId, (draft) => {
        previous = draft.themes[themeId]?.image;
        draft.themes[themeId] = { ...draft.themes[themeId], image: { id, type } };
      });
      await this.#removeImageFile(previous);
      return page;
    } catch (error) {
      await this.#removeImageFile({ id });
      throw error;
    }
  }

  async removeImage(sport, userId, themeId) {
    let previous;
    const page = await this.#change(sport, userId, (draft) => {
      const { image, ...rest } = draft.themes[themeId] ?? {};
      previous = image;
      if (Object.keys(rest).length > 0) draft.themes[themeId] = rest;
      else delete draft.themes[themeId];
    });
    await this.#removeImageFile(previous);
    return page;
  }

  // The stored bytes and media type of a header image, or null.
  async image(id) {
    if (!IMAGE_ID.test(id)) return null;
    const owner = Object.values(this.#file.state.pages).flatMap((page) => Object.values(page.themes)).find((theme) => theme.image?.id === id);
    if (!owner) return null;
    return { type: owner.image.type, bytes: await fs.readFile(this.#imagePath(id)) };
  }

  #change(sport, userId, change) {
    return this.#file.mutate((state) => {
      const page = Object.values(state.pages).find((p) => p.sport === sport && p.userId === userId);
      if (!page) throw new HttpError(404, 'This user has no result page');
      change(page);
      page.updatedAt = new Date().toISOString();
      return page;
    });
  }

  #imagePath(id) {
    return path.join(this.#imageFolder, id);
  }

  async #removeImageFile(image) {
    if (image) await fs.rm(this.#imagePath(image.id), { force: true });
  }
}
