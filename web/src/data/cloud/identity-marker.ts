import { HttpHeaders } from '@angular/common/http';

/** The marker header that the request interceptor replaces by the signed-in user's authorisation. */
export const WITH_IDENTITY = new HttpHeaders({ auth: 'true' });
