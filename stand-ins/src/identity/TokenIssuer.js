// RS256 id and access tokens of the pool, the key set that verifies them, and their verification.
import crypto from 'node:crypto';
import path from 'node:path';
import { SignJWT, jwtVerify, exportJWK, generateKeyPair, importJWK, errors } from 'jose';
import { readJsonOrNull, writeJsonAtomic } from '../store/atomicFile.js';

export class TokenRejected extends Error {
  constructor(reason, message) {
    super(message);
    this.name = 'TokenRejected';
    this.reason = reason;
  }
}

export class TokenIssuer {
  issuer = '';
  #privateKey;
  #publicKey;
  #publicJwk;
  #clientId;
  #lifetimeSeconds;

  constructor(clientId, lifetimeSeconds) {
    this.#clientId = clientId;
    this.#lifetimeSeconds = lifetimeSeconds;
  }

  // The signing key is made once per data folder and kept there, readable by its owner only.
  async load(dataDir) {
    const file = path.join(dataDir, 'signing-key.json');
    let jwk = await readJsonOrNull(file);
    if (!jwk) {
      const pair = await generateKeyPair('RS256', { extractable: true, modulusLength: 2048 });
      jwk = { ...(await exportJWK(pair.privateKey)), kid: crypto.randomBytes(12).toString('base64url'), alg: 'RS256', use: 'sig' };
      await writeJsonAtomic(file, jwk, 0o600);
    }
    this.#privateKey = await importJWK(jwk, 'RS256');
    const { kty, n, e, kid, alg, use } = jwk;
    this.#publicJwk = { kty, n, e, kid, alg, use };
    this.#publicKey = await importJWK(this.#publicJwk, 'RS256');
  }

  get lifetimeSeconds() {
    return this.#lifetimeSeconds;
  }

  jwks() {
    return { keys: [this.#publicJwk] };
  }

  // Groups are read from the user at every issue, so a refresh carries the current ones.
  async issue(user, session) {
    const now = Math.floor(Date.now() / 1000);
    const eventId = crypto.randomUUID();
    const groups = user.groups.length > 0 ? { 'cognito:groups': [...user.groups] } : {};
    const common = { origin_jti: session.originJti, event_id: eventId, auth_time: session.authTime };
    const idToken = await this.#sign(
      { ...groups, email_verified: user.emailVerified, 'cognito:username': user.username, ...common, token_use: 'id', email: user.email },
      user.sub,
      now,
      this.#clientId,
    );
    const accessToken = await this.#sign(
      { ...groups, client_id: this.#clientId, ...common, token_use: 'access', scope: 'aws.cognito.signin.user.admin', username: user.username },
      user.sub,
      now,
    );
    return { idToken, accessToken };
  }

  async verifyAccess(token) {
    if (typeof token !== 'string' || token === '') throw new TokenRejected('invalid', 'Invalid Access Token');
    let payload;
    try {
      ({ payload } = await jwtVerify(token, this.#publicKey, { issuer: this.issuer, algorithms: ['RS256'] }));
    } catch (error) {
      if (error instanceof errors.JWTExpired) throw new TokenRejected('expired', 'Access Token has expired');
      throw new TokenRejected('invalid', 'Invalid Access Token');
    }
    if (payload.token_use !== 'access' || payload.client_id !== this.#clientId || typeof payload.sub !== 'string') {
      throw new TokenRejected('invalid', 'Invalid Access Token');
    }
    return payload;
  }

  #sign(claims, subject, now, audience) {
    const jwt = new SignJWT(claims)
      .setProtectedHeader({ alg: 'RS256', kid: this.#publicJwk.kid })
      .setSubject(subject)
      .setIssuer(this.issuer)
      .setIssuedAt(now)
      .setExpirationTime(now + this.#lifetimeSeconds)
      .setJti(crypto.randomUUID());
    if (audience) jwt.setAudience(audience);
    return jwt.sign(this.#privateKey);
  }
}
