// Result pages: the slug check without identity, the caller's own page (create, read, rename), the header image
// of a theme (upload and removal), and the images themselves, served for <img> elements.
import express from 'express';
import { jsonBody } from '../http/jsonBody.js';
import { multipartBody } from '../http/multipartBody.js';
import { HttpError } from '../http/HttpError.js';
import { answerJson } from '../http/answerJson.js';
import { requireOwnUserId, withSportParam } from '../http/pathParams.js';
import { requireIdentity } from '../identity/requireIdentity.js';
import { isSlug } from './slug.js';
import { imageTypeOf } from './imageType.js';

export const MAX_IMAGE_BYTES = 5 * 1024 * 1024;
const MAX_NAME_LENGTH = 100;
const THEME_ID = /^[A-Za-z0-9_-]{1,40}$/;
// An SVG opened on its own must not run scripts in this origin.
const IMAGE_HEADERS = {
  'X-Content-Type-Options': 'nosniff',
  'Content-Security-Policy': "default-src 'none'; style-src 'unsafe-inline'; sandbox",
  'Cross-Origin-Resource-Policy': 'cross-origin',
  'Cache-Control': 'public, max-age=31536000, immutable',
};

function checkedSlug(slug) {
  if (!isSlug(slug)) throw new HttpError(400, 'A slug is 3 to 100 characters of a-z, 0-9 and - . _ ~ ! $ & \' * + , = : @, not only dots');
  return slug;
}

function checkedName(name) {
  if (typeof name !== 'string' || name.trim() === '' || name.trim().length > MAX_NAME_LENGTH) {
    throw new HttpError(400, `The name must be a text of 1 to ${MAX_NAME_LENGTH} characters`);
  }
  return name.trim();
}

function checkedThemeId(themeId) {
  if (!THEME_ID.test(themeId)) throw new HttpError(400, 'A theme id is 1 to 40 letters, digits, "_" or "-"');
  return themeId;
}

// The page as the app sees it: the stored image of each theme becomes the address of its header image.
function pageView(page, imageUrl) {
  const themes = Object.fromEntries(
    Object.entries(page.themes).map(([themeId, { image, ...settings }]) => [themeId, image ? { ...settings, headerImage: imageUrl(image.id) } : settings]),
  );
  return { ...page, themes };
}

export function resultPageRouter({ pages, verifier, maxBodyBytes, imageUrl }) {
  const router = withSportParam(express.Router());
  const own = [requireIdentity(verifier), requireOwnUserId];
  const handle = (work) => answerJson(async (req) => pageView(await work(req), imageUrl));

  router.get('/:sport/result/page/:slug/exists', answerJson(async (req) => ({ exists: pages.bySlug(req.params.sport, checkedSlug(req.params.slug)) !== null })));

  const pagePath = '/:sport/user/:userId/result/page';
  router.get(pagePath, own, handle(async (req) => {
    const page = pages.forUser(req.params.sport, req.params.userId);
    if (!page) throw new HttpError(404, 'This user has no result page');
    return page;
  }));
  router.post(pagePath, own, jsonBody(maxBodyBytes), handle((req) => {
    const { slug, name } = req.body ?? {};
    return pages.create(req.params.sport, req.params.userId, checkedSlug(slug), checkedName(name));
  }));
  router.put(pagePath, own, jsonBody(maxBodyBytes), handle((req) => pages.rename(req.params.sport, req.params.userId, checkedName(req.body?.name))));

  const imagePath = `${pagePath}/theme/:themeId/image`;
  const upload = multipartBody({ fileField: 'file', maxFileBytes: MAX_IMAGE_BYTES, tooLargeStatus: 400 });
  router.post(imagePath, own, upload, handle((req) => {
    const themeId = checkedThemeId(req.params.themeId);
    const type = imageTypeOf(req.file.buffer);
    if (!type) throw new HttpError(400, 'The file is not a PNG, JPEG, WebP or SVG image');
    return pages.setImage(req.params.sport, req.params.userId, themeId, req.file.buffer, type);
  }));
  router.delete(imagePath, own, handle((req) => pages.removeImage(req.params.sport, req.params.userId, checkedThemeId(req.params.themeId))));

  router.get('/result-page-images/:imageId', async (req, res, next) => {
    try {
      const image = await pages.image(req.params.imageId);
      if (!image) throw new HttpError(404, 'No such image');
      res.set({ ...IMAGE_HEADERS, 'Content-Type': image.type }).send(image.bytes);
    } catch (error) {
      next(error);
    }
  });
  return router;
}
