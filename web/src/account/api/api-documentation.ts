import buildSettings from '../../../build-settings.json';

/** The documentation site of the cloud service's programming interface, a setting of the deployment. */
export const API_DOCUMENTATION_URL: string = buildSettings.apiDocumentationUrl;
