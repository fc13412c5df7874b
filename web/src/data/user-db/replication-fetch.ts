/** The header that names the user an administrator acts for. */
export const USER_ID_OVERRIDE_HEADER = 'x-qor-user-id-override';

type Fetch = (url: string, init?: RequestInit) => Promise<Response>;

export interface ReplicationIdentity {
  /** The user's current access token; asked anew for every request, so a renewed session is used at once. */
  accessToken(): Promise<string>;
  /** The user an administrator acts for, while that lasts. */
  userIdOverride(): string | undefined;
}

/**
 * The requests of every replication with the document-database server: the user's bearer token, the id acted
 * for, and the query parameter that lets an offline cache in front of the application pass them through.
 */
export function replicationFetch(identity: ReplicationIdentity, send: Fetch = (url, init) => fetch(url, init)): Fetch {
  return async (url, init = {}) => {
    const headers = new Headers(init.headers);
    headers.set('Authorization', `Bearer ${await identity.accessToken()}`);
    const override = identity.userIdOverride();
    if (override !== undefined) headers.set(USER_ID_OVERRIDE_HEADER, override);
    return send(withCacheBypass(String(url)), { ...init, headers });
  };
}

function withCacheBypass(url: string): string {
  return `${url}${url.includes('?') ? '&' : '?'}ngsw-bypass=true`;
}
