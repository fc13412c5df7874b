// Who is calling: an access token checked for signature, expiry, a live sign-in session and an existing user,
// and the administrator's override of the user acted for.
import { TokenRejected } from './TokenIssuer.js';

export class AccessDenied extends Error {
  constructor(message = 'Access denied') {
    super(message);
    this.name = 'AccessDenied';
  }
}

const MAX_OVERRIDE_LENGTH = 128;

export class IdentityVerifier {
  #tokens;
  #users;
  #adminGroup;

  constructor(tokens, users, adminGroup) {
    this.#tokens = tokens;
    this.#users = users;
    this.#adminGroup = adminGroup;
  }

  async verifyAccessToken(token) {
    const payload = await this.#tokens.verifyAccess(token);
    const session = this.#users.session(payload.origin_jti);
    if (!session || session.revoked) throw new TokenRejected('revoked', 'Access Token has been revoked');
    const user = this.#users.bySub(payload.sub);
    if (!user || user.username !== session.username) throw new TokenRejected('invalid', 'Invalid Access Token');
    return { user, payload };
  }

  // Accepts the token as issued or after the word "Bearer", as the document-database client sends it.
  async identify(authorization, overrideId) {
    if (typeof authorization !== 'string' || authorization.trim() === '') throw new TokenRejected('missing', 'Missing access token');
    const token = authorization.replace(/^Bearer\s+/i, '').trim();
    const { user, payload } = await this.verifyAccessToken(token);
    const groups = Array.isArray(payload['cognito:groups']) ? payload['cognito:groups'] : [];
    const identity = { userId: user.sub, username: user.username, groups, actingFor: null, expiresAt: payload.exp * 1000 };
    if (overrideId === undefined || overrideId === null || overrideId === '') return identity;
    if (!groups.includes(this.#adminGroup)) throw new AccessDenied('Access denied: only administrators may act for another user');
    if (typeof overrideId !== 'string' || overrideId.length > MAX_OVERRIDE_LENGTH) throw new AccessDenied('Access denied: invalid user id override');
    return { ...identity, userId: overrideId, actingFor: overrideId };
  }
}
