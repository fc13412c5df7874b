// A webhook as it is created: a name, a web address, and an optional secret of at least 6 characters.
import { HttpError } from '../http/HttpError.js';

// The account page's address rule, with its repeated path group written flat: it accepts the same addresses
// and cannot backtrack without end.
const WEB_ADDRESS = /^(https?:\/\/)?([\da-z.-]+)\.([a-z.]{2,6})[/\w .-]*\/?$/;
const MAX_URL_LENGTH = 2048;
const MAX_NAME_LENGTH = 100;
const MAX_SECRET_LENGTH = 512;

export const isWebAddress = (url) => typeof url === 'string' && url.length <= MAX_URL_LENGTH && WEB_ADDRESS.test(url);

export function checkedWebhook(body) {
  if (body === null || typeof body !== 'object' || Array.isArray(body)) throw new HttpError(400, 'The body must be {name, url, authToken}');
  const { name, url, authToken } = body;
  if (typeof name !== 'string' || name.trim().length < 3 || name.trim().length > MAX_NAME_LENGTH) {
    throw new HttpError(400, `name must have 3 to ${MAX_NAME_LENGTH} characters`);
  }
  if (!isWebAddress(url)) throw new HttpError(400, `url must be a web address of at most ${MAX_URL_LENGTH} characters`);
  if (authToken !== undefined && authToken !== null && (typeof authToken !== 'string' || authToken.length < 6 || authToken.length > MAX_SECRET_LENGTH)) {
    throw new HttpError(400, `authToken must have 6 to ${MAX_SECRET_LENGTH} characters when given`);
  }
  return { name: name.trim(), url, authToken: authToken ?? null };
}
